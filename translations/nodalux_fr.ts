<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutText</name>
    <message>
        <source>The Schroedinger equation can be factored into a
radial part and an angular part when the equation
is expressed in polar coordinates:</source>
        <translation>En coordonnées polaires, l&apos;équation de Schrödinger
se sépare en une partie radiale et une
partie angulaire :</translation>
    </message>
    <message>
        <source>This program separately plots the radial part, R(r),
that determines the orbital size and the angular
part, %1, that determines the orbital shape.</source>
        <translation>Ce programme trace séparément la partie radiale R(r),
qui fixe la taille de l&apos;orbitale, et la partie
angulaire %1, qui fixe sa forme.</translation>
    </message>
    <message>
        <source>To save the picture use the Save Plot button or
use menu File/Save Plot or CTRL-S.</source>
        <translation>Pour enregistrer l&apos;image, utilisez le bouton
« Enregistrer », le menu Fichier/Enregistrer le
graphique ou Ctrl+S.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> mode sombre</translation>
    </message>
    <message>
        <source>Nodalux, wave functions of hydrogen-like atoms</source>
        <translation>Nodalux, fonctions d’onde des atomes hydrogénoïdes</translation>
    </message>
    <message>
        <source>Version %1 (64 bit) HiDPI%2.</source>
        <translation>Version %1 (64 bits) HiDPI%2.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Charge nucléaire effective, Z*</translation>
    </message>
    <message>
        <source>Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Plusieurs valeurs séparées par des virgules tracent chaque orbitale cochée pour chacune ; 4s=2.2 donne à 4s son propre Z*.</translation>
    </message>
    <message>
        <source>Unticks every orbital.</source>
        <translation>Décoche toutes les orbitales.</translation>
    </message>
    <message>
        <source>Orbital %1</source>
        <translation>Orbitale %1</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Rayon de Bohr maximal</translation>
    </message>
    <message>
        <source>The largest distance r plotted, in Bohr radii.</source>
        <translation>La plus grande distance r tracée, en rayons de Bohr.</translation>
    </message>
    <message>
        <source>Show radial distribution function, R² r², not R</source>
        <translation>Afficher la fonction de distribution radiale R² r², pas R</translation>
    </message>
    <message>
        <source>Ticked: the probability per radial distance, R² r². Not ticked: R itself.</source>
        <translation>Coché : la probabilité par distance radiale, R² r². Non coché : R elle-même.</translation>
    </message>
    <message>
        <source>r runs from minus to plus the maximum radius.</source>
        <translation>r va de moins à plus le rayon maximal.</translation>
    </message>
    <message>
        <source>Switches to the angular plot.</source>
        <translation>Passe au tracé angulaire.</translation>
    </message>
    <message>
        <source>xy plane, θ=90°</source>
        <translation>plan xy, θ=90°</translation>
    </message>
    <message>
        <source>xz plane, φ=0°</source>
        <translation>plan xz, φ=0°</translation>
    </message>
    <message>
        <source>yz plane, φ=90°</source>
        <translation>plan yz, φ=90°</translation>
    </message>
    <message>
        <source>fixed z above xy plane, θ=45°</source>
        <translation>z fixe au-dessus du plan xy, θ=45°</translation>
    </message>
    <message>
        <source>plane bisecting x and y, φ=45°</source>
        <translation>plan bissecteur de x et y, φ=45°</translation>
    </message>
    <message>
        <source>Plots the square of the angular function.</source>
        <translation>Trace le carré de la fonction angulaire.</translation>
    </message>
    <message>
        <source>Switches to the radial plot.</source>
        <translation>Passe au tracé radial.</translation>
    </message>
    <message>
        <source>Line thickness %1</source>
        <translation>Épaisseur de trait %1</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Saving size %1 times window size</source>
        <translation>Taille d&apos;enregistrement : %1 fois la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>The classic colours, or colours that readers with colour blindness tell apart.</source>
        <translation>Les couleurs classiques, ou des couleurs que distinguent aussi les personnes daltoniennes.</translation>
    </message>
    <message>
        <source>Each orbital&apos;s curve in a dash pattern of its own, for printing in black and white.</source>
        <translation>La courbe de chaque orbitale avec son propre motif de tirets, pour l&apos;impression en noir et blanc.</translation>
    </message>
    <message>
        <source>Printed and saved plots carry the date and time.</source>
        <translation>Les tracés imprimés et enregistrés portent la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>An element&apos;s symbol or name; the list below shows the matching elements.</source>
        <translation>Symbole ou nom d&apos;un élément ; la liste ci-dessous montre les éléments correspondants.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbitale</translation>
    </message>
    <message>
        <source>The orbital whose Z* Slater&apos;s rules work out.</source>
        <translation>L&apos;orbitale dont les règles de Slater calculent le Z*.</translation>
    </message>
    <message>
        <source>Subshells of the real atom</source>
        <translation>Sous-couches de l&apos;atome réel</translation>
    </message>
    <message>
        <source>Ticked subshells are drawn dashed, from the self-consistent atom.</source>
        <translation>Les sous-couches cochées sont tracées en tirets, d&apos;après l&apos;atome autocohérent.</translation>
    </message>
    <message>
        <source>Principal quantum number n</source>
        <translation>Nombre quantique principal n</translation>
    </message>
    <message>
        <source>Enclosed probability</source>
        <translation>Probabilité enfermée</translation>
    </message>
    <message>
        <source>The surface encloses this share of the probability.</source>
        <translation>La surface enferme cette part de la probabilité.</translation>
    </message>
    <message>
        <source>Mesh size</source>
        <translation>Taille du maillage</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Table des probabilités</translation>
    </message>
    <message>
        <source>Download site</source>
        <translation>Site de téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Downloads the newer version to the desktop.</source>
        <translation>Télécharge la nouvelle version sur le bureau.</translation>
    </message>
    <message>
        <source>Opens the radial plot.</source>
        <translation>Ouvre le tracé radial.</translation>
    </message>
    <message>
        <source>Opens the angular plot.</source>
        <translation>Ouvre le tracé angulaire.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>The plot follows every change in the choosers.</source>
        <translation>Le tracé suit chaque modification dans les fenêtres de choix.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>&amp;Radiale</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Angulaire</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Save Plot</source>
        <translation>Enregistrer le &amp;graphique</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message>
        <source>A&amp;bout this program</source>
        <translation>À pr&amp;opos de ce programme</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Z* from Slater&apos;s Rules...</source>
        <translation>&amp;Z* par les règles de Slater...</translation>
    </message>
    <message>
        <source>Radial &amp;Landmarks</source>
        <translation>&amp;Repères radiaux</translation>
    </message>
    <message>
        <source>&amp;Probability Table</source>
        <translation>&amp;Table des probabilités</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>Exporter en &amp;SVG…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export Data…</source>
        <translation>&amp;Exporter les données…</translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>&amp;Orbital...</source>
        <translation>&amp;Orbitale...</translation>
    </message>
    <message>
        <source>Export &amp;Mesh…</source>
        <translation>Exporter le &amp;maillage…</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The file ends too soon: it has been cut short.</source>
        <translation>Le fichier se termine trop tôt : il a été tronqué.</translation>
    </message>
    <message>
        <source>This is not a lesson: it is not JSON (%1 at byte %2).</source>
        <translation>Ce n&apos;est pas une leçon : ce n&apos;est pas du JSON (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>This is not a lesson: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Ce n&apos;est pas une leçon : « format » n&apos;y vaut pas « %1 ».</translation>
    </message>
    <message>
        <source>The lesson has no valid version number.</source>
        <translation>La leçon n&apos;a pas de numéro de version valide.</translation>
    </message>
    <message>
        <source>The lesson is of version %1, made by a newer Nodalux; this one reads lessons up to version %2.</source>
        <translation>La leçon est de version %1, faite par un Nodalux plus récent ; celui-ci lit les leçons jusqu’à la version %2.</translation>
    </message>
    <message>
        <source>The lesson holds no views.</source>
        <translation>La leçon ne contient aucune vue.</translation>
    </message>
    <message>
        <source>The lesson holds more than %1 views.</source>
        <translation>La leçon contient plus de %1 vues.</translation>
    </message>
    <message>
        <source>This is a folder, not a lesson.</source>
        <translation>C&apos;est un dossier, pas une leçon.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; a lesson is a few kilobytes, so this is not one.</source>
        <translation>Le fichier dépasse %1 Mo ; une leçon fait quelques kilo-octets, ce n&apos;en est donc pas une.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>« %1 » n’est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>« %1 » n’est pas un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>« %1 » n’est ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>« %1 » n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0 and at most %2</source>
        <translation>« %1 » n’est pas un nombre supérieur à 0 et au plus %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2</source>
        <translation>« %1 » n’est pas une valeur de %2</translation>
    </message>
    <message>
        <source>&quot;orbitals&quot; is not a list</source>
        <translation>« orbitals » n’est pas une liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a radial orbital (1s to 6h)</source>
        <translation>« %1 » n’est pas une orbitale radiale (1s à 6h)</translation>
    </message>
    <message>
        <source>a non-text</source>
        <translation>un non-texte</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>ce n’est pas un objet</translation>
    </message>
    <message>
        <source>its name is longer than %1 characters</source>
        <translation>son nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>View %1 cannot be shown: %2.</source>
        <translation>La vue %1 ne peut pas être affichée : %2.</translation>
    </message>
    <message>
        <source>&quot;plot&quot; is not &quot;radial&quot;, &quot;angular&quot; or &quot;orbital&quot;</source>
        <translation>« plot » n’est ni « radial », ni « angular », ni « orbital »</translation>
    </message>
</context>
<context>
    <name>MeshExport</name>
    <message>
        <source>Export Mesh</source>
        <translation>Exporter le maillage</translation>
    </message>
    <message>
        <source>There is no surface to export: choose an orbital in Tools &gt; Orbital first.</source>
        <translation>Il n&apos;y a aucune surface à exporter : choisissez d&apos;abord une orbitale dans Outils &gt; Orbitale.</translation>
    </message>
    <message>
        <source>The surface has no size to scale.</source>
        <translation>La surface n&apos;a pas de taille à mettre à l&apos;échelle.</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>Le maillage n&apos;a pas été exporté.
%1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Export Data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>There is no radial curve to export.
Tick an orbital and give a Z* and a radius in the radial function window.</source>
        <translation>Il n&apos;y a aucune courbe radiale à exporter.
Cochez une orbitale et donnez un Z* et un rayon dans la fenêtre de la fonction radiale.</translation>
    </message>
    <message>
        <source>The data were not exported.
%1</source>
        <translation>Les données n&apos;ont pas été exportées.
%1</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The plot was not saved.
%1</source>
        <translation>Le graphique n&apos;a pas été enregistré.
%1</translation>
    </message>
    <message>
        <source>The page of %1 cannot be drawn.</source>
        <translation>La page de %1 ne peut pas être dessinée.</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>L&apos;imprimante</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>%1 did not take the page.</source>
        <translation>%1 n&apos;a pas accepté la page.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The plot was not printed.
%1</source>
        <translation>Le graphique n&apos;a pas été imprimé.
%1</translation>
    </message>
    <message>
        <source> Choose the saving size %1 or smaller in Preferences.</source>
        <translation> Choisissez la taille d’enregistrement %1 ou moins dans les Préférences.</translation>
    </message>
    <message>
        <source>%1 of %2 × %3 pixels cannot be drawn.</source>
        <translation>Un %1 de %2 × %3 pixels ne peut pas être dessiné.</translation>
    </message>
    <message>
        <source>The %1 came out empty.</source>
        <translation>Le %1 est vide.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exporter en %1</translation>
    </message>
    <message>
        <source>The plot was not exported.
%1</source>
        <translation>Le graphique n&apos;a pas été exporté.
%1</translation>
    </message>
    <message>
        <source>The picture was not copied: %1</source>
        <translation>L&apos;image n&apos;a pas été copiée : %1</translation>
    </message>
    <message>
        <source>The SVG was not copied: %1</source>
        <translation>Le SVG n&apos;a pas été copié : %1</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be 1 to %3 pixels.</source>
        <translation>Une image de %1 × %2 pixels est impossible : chaque côté doit faire de 1 à %3 pixels.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>La mémoire ne suffit pas pour une image de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>il n’y a pas d’image</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>l’image n’a pas pu être compressée</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>PlotCaptions</name>
    <message>
        <source>Radial function</source>
        <translation>Fonction radiale</translation>
    </message>
    <message>
        <source>Probability per radial distance</source>
        <translation>Probabilité par distance radiale</translation>
    </message>
    <message>
        <source>function squared</source>
        <translation>fonction au carré</translation>
    </message>
    <message>
        <source>Nodal plane!</source>
        <translation>Plan nodal !</translation>
    </message>
    <message>
        <source>constant</source>
        <translation>constante</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>and P(r′ &lt; r):</source>
        <translation>et P(r′ &lt; r) :</translation>
    </message>
    <message>
        <source>xy plane, z=0</source>
        <translation>plan xy, z=0</translation>
    </message>
    <message>
        <source>xz plane, y=0</source>
        <translation>plan xz, y=0</translation>
    </message>
    <message>
        <source>yz plane, x=0</source>
        <translation>plan yz, x=0</translation>
    </message>
    <message>
        <source>plane x=y</source>
        <translation>plan x=y</translation>
    </message>
</context>
<context>
    <name>PlotSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 at Z* = %2</source>
        <translation>%1 pour Z* = %2</translation>
    </message>
    <message>
        <source>%1 has a node at %2</source>
        <translation>%1 a un nœud à %2</translation>
    </message>
    <message>
        <source>%1 has nodes at %2</source>
        <translation>%1 a des nœuds à %2</translation>
    </message>
    <message>
        <source>%1 is most probable at %2, its mean radius is %3</source>
        <translation>%1 est le plus probable à %2, son rayon moyen est %3</translation>
    </message>
    <message>
        <source>Radial plot: no orbital is ticked</source>
        <translation>Tracé radial : aucune orbitale n&apos;est cochée</translation>
    </message>
    <message>
        <source>%1, %2 at Z* = %3, r from %4 to %5 Bohr radii</source>
        <translation>%1, %2 pour Z* = %3, r de %4 à %5 rayons de Bohr</translation>
    </message>
    <message>
        <source>Radial distribution</source>
        <translation>Distribution radiale</translation>
    </message>
    <message>
        <source>Radial function</source>
        <translation>Fonction radiale</translation>
    </message>
    <message>
        <source>no orbital</source>
        <translation>aucune orbitale</translation>
    </message>
    <message>
        <source>the real atom&apos;s %1 dashed</source>
        <translation>%1 de l&apos;atome réel en tirets</translation>
    </message>
    <message>
        <source>Angular function: no orbital</source>
        <translation>Fonction angulaire : aucune orbitale</translation>
    </message>
    <message>
        <source>in the xy plane</source>
        <translation>dans le plan xy</translation>
    </message>
    <message>
        <source>in the xz plane</source>
        <translation>dans le plan xz</translation>
    </message>
    <message>
        <source>in the yz plane</source>
        <translation>dans le plan yz</translation>
    </message>
    <message>
        <source>on the cone 45° above the xy plane</source>
        <translation>sur le cône à 45° au-dessus du plan xy</translation>
    </message>
    <message>
        <source>in the plane bisecting x and y</source>
        <translation>dans le plan bissecteur de x et y</translation>
    </message>
    <message>
        <source>in no plane</source>
        <translation>dans aucun plan</translation>
    </message>
    <message>
        <source>Angular function %1 %2, %3, %4</source>
        <translation>Fonction angulaire %1 %2, %3, %4</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>lobes coloured by sign</source>
        <translation>lobes colorés selon le signe</translation>
    </message>
    <message>
        <source>a nodal plane: the function is zero here</source>
        <translation>un plan nodal : la fonction y est nulle</translation>
    </message>
</context>
<context>
    <name>PlotTitle</name>
    <message>
        <source>Radial Function</source>
        <translation>Fonction radiale</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Fonction angulaire</translation>
    </message>
    <message>
        <source>Radial Distribution Function</source>
        <translation>Fonction de distribution radiale</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbitale</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation>La version la plus récente est %1.
Vous utilisez la version %2.

Télécharger la dernière version sur le bureau ?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Vous utilisez la version %1,
plus récente que la version %2 en ligne.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Nodalux is up to date.</source>
        <translation>Vous utilisez la version %1.

Cette version 64 bits de Nodalux est à jour.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Fonctionne actuellement en mode sombre.</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>La connexion au Web a échoué.
Vérifiez le réseau ou ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Le lien de mise à jour pose problème.
Ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>This copy is updated by your system&apos;s package manager.</source>
        <translation>Cette copie est mise à jour par le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>Checking the download site for a newer version...</source>
        <translation>Recherche d’une version plus récente sur le site de téléchargement...</translation>
    </message>
</context>
<context>
    <name>UpdateTrouble</name>
    <message>
        <source>the connection broke off before the version arrived</source>
        <translation>la connexion a été coupée avant l’arrivée de la version</translation>
    </message>
    <message>
        <source>the connection broke off before the whole archive arrived</source>
        <translation>la connexion a été coupée avant l’arrivée de toute l’archive</translation>
    </message>
    <message>
        <source>the download site has no version file (it answered %1)</source>
        <translation>le site de téléchargement n’a pas de fichier de version (réponse %1)</translation>
    </message>
    <message>
        <source>the download site does not have the archive (it answered %1)</source>
        <translation>le site de téléchargement n’a pas l’archive (réponse %1)</translation>
    </message>
    <message>
        <source>the download site refused the request (it answered %1)</source>
        <translation>le site de téléchargement a refusé la requête (réponse %1)</translation>
    </message>
    <message>
        <source>the download site has a problem (it answered %1)</source>
        <translation>le site de téléchargement a un problème (réponse %1)</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the version file</source>
        <translation>le site de téléchargement a répondu %1 au lieu d’envoyer le fichier de version</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the archive</source>
        <translation>le site de téléchargement a répondu %1 au lieu d’envoyer l’archive</translation>
    </message>
    <message>
        <source>the download site sent the request on to an unencrypted (http) address, which is not followed</source>
        <translation>le site de téléchargement a renvoyé la requête vers une adresse non chiffrée (http), qui n’est pas suivie</translation>
    </message>
    <message>
        <source>no secure connection to the download site could be made</source>
        <translation>aucune connexion sécurisée au site de téléchargement n’a pu être établie</translation>
    </message>
    <message>
        <source>the connection to the download site failed</source>
        <translation>la connexion au site de téléchargement a échoué</translation>
    </message>
    <message>
        <source>Please try again later or use a browser to access link.</source>
        <translation>Réessayez plus tard ou ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>Please check the desktop folder or use a browser to access link.</source>
        <translation>Vérifiez le dossier du bureau ou ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>The download failed: %1.</source>
        <translation>Le téléchargement a échoué : %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>the download site sent nothing for %1</source>
        <translation>le site de téléchargement n&apos;a rien envoyé pendant %1</translation>
    </message>
    <message>
        <source>at %1%</source>
        <translation>à %1 %</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>après %1</translation>
    </message>
    <message>
        <source>it stopped %1 and nothing more arrived for %2</source>
        <translation>il s&apos;est arrêté %1 et plus rien n&apos;est arrivé pendant %2</translation>
    </message>
    <message>
        <source>no answer came within %1</source>
        <translation>aucune réponse n&apos;est arrivée en %1</translation>
    </message>
    <message>
        <source>The update check failed: %1.</source>
        <translation>La recherche de mises à jour a échoué : %1.</translation>
    </message>
    <message>
        <source>The update check failed: the version file on the download site is empty.</source>
        <translation>La recherche de mises à jour a échoué : le fichier de version du site de téléchargement est vide.</translation>
    </message>
    <message>
        <source>it cannot be saved in %1: %2</source>
        <translation>elle ne peut pas être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>The archive is on the desktop as %1.</source>
        <translation>L&apos;archive est sur le bureau sous le nom %1.</translation>
    </message>
    <message>
        <source>No program here opens it; please open it with an archive manager.</source>
        <translation>Aucun programme ici ne l&apos;ouvre ; ouvrez-la avec un gestionnaire d&apos;archives.</translation>
    </message>
</context>
<context>
    <name>nodalux::App</name>
    <message>
        <source>Open Lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>La leçon n&apos;a pas été ouverte.
%1</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Leçons (*.%1)</translation>
    </message>
    <message>
        <source>Add This View</source>
        <translation>Ajouter cette vue</translation>
    </message>
    <message>
        <source>The plot cannot be kept as a view: %1.</source>
        <translation>Le graphique ne peut pas être gardé comme vue : %1.</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>The lesson has no views yet: show a plot and choose Lesson &gt; Add This View.</source>
        <translation>La leçon n’a encore aucune vue : affichez un graphique et choisissez Leçon &gt; Ajouter cette vue.</translation>
    </message>
    <message>
        <source>The lesson was not saved.
%1</source>
        <translation>La leçon n&apos;a pas été enregistrée.
%1</translation>
    </message>
</context>
<context>
    <name>nodalux::ChooserWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>nodalux::LessonMenu</name>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Leçon</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>&amp;Ouvrir une leçon…</translation>
    </message>
    <message>
        <source>&amp;Save Lesson…</source>
        <translation>&amp;Enregistrer la leçon…</translation>
    </message>
    <message>
        <source>&amp;Add This View</source>
        <translation>&amp;Ajouter cette vue</translation>
    </message>
    <message>
        <source>&amp;Next View</source>
        <translation>Vue &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous View</source>
        <translation>Vue &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Recent Lessons</source>
        <translation>Leçons &amp;récentes</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Aucune leçon</translation>
    </message>
    <message>
        <source>View %1 of %2: %3</source>
        <translation>Vue %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>nodalux::OrbitalView</name>
    <message>
        <source>Working…</source>
        <translation>Calcul en cours…</translation>
    </message>
</context>
<context>
    <name>nodalux::RealAtomPanel</name>
    <message>
        <source>Real atom: not converged (%1); nothing is drawn.</source>
        <translation>Atome réel : non convergé (%1) ; rien n&apos;est tracé.</translation>
    </message>
    <message>
        <source>Real atom: no %1 orbital.</source>
        <translation>Atome réel : pas d&apos;orbitale %1.</translation>
    </message>
    <message>
        <source>Real atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z from ⟨r⟩ = %3</source>
        <translation>Atome réel (SCF) : ε = %1 Ha, ⟨r⟩ = %2, Z d’après ⟨r⟩ = %3</translation>
    </message>
    <message>
        <source>Real atom</source>
        <translation>Atome réel</translation>
    </message>
    <message>
        <source>Draw the self-consistent orbitals of the real atom, dashed</source>
        <translation>Tracer en tirets les orbitales autocohérentes de l&apos;atome réel</translation>
    </message>
    <message>
        <source> (excited)</source>
        <translation> (excité)</translation>
    </message>
    <message>
        <source>Real atom (SCF): solving…</source>
        <translation>Atome réel (SCF) : calcul en cours…</translation>
    </message>
    <message>
        <source>Solving the real atom…</source>
        <translation>Calcul de l&apos;atome réel…</translation>
    </message>
</context>
<context>
    <name>nodalux::Window1</name>
    <message>
        <source>Please select at least one orbital in the radial function window.</source>
        <translation>Veuillez choisir au moins une orbitale dans la fenêtre de la fonction radiale.</translation>
    </message>
    <message>
        <source>The maximum radius must be a positive number.</source>
        <translation>Le rayon maximal doit être un nombre positif.</translation>
    </message>
    <message>
        <source>Orbital surface</source>
        <translation>Surface de l&apos;orbitale</translation>
    </message>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation>La vue 3-D a besoin d&apos;OpenGL, que cet affichage n&apos;offre pas.</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowAngchoice</name>
    <message>
        <source>xy plane</source>
        <translation>plan xy</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>plan xz</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>plan yz</translation>
    </message>
    <message>
        <source>fixed z above xy plane</source>
        <translation>z fixe au-dessus du plan xy</translation>
    </message>
    <message>
        <source>plane bisecting x and y</source>
        <translation>plan bissecteur de x et y</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Fonction angulaire</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitales</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Édition en direct</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radiale</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Nodalux
by its authors</source>
        <translation>Nodalux
par ses auteurs</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Vous utilisez la version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Téléchargement sur le bureau...
Cette fenêtre se fermera à la fin.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowIntro</name>
    <message>
        <source>Wave Functions
for Hydrogen-Like
Atomic Orbitals</source>
        <translation>Fonctions d&apos;onde
des orbitales
atomiques hydrogénoïdes</translation>
    </message>
    <message>
        <source>Which part?</source>
        <translation>Quelle partie ?</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angulaire</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radiale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(clavier = Entrée)</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowOrbital</name>
    <message>
        <source>Orbital</source>
        <translation>Orbitale</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>Angular function</source>
        <translation>Fonction angulaire</translation>
    </message>
    <message>
        <source>Z* =</source>
        <translation>Z* =</translation>
    </message>
    <message>
        <source>Encloses</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>surface</source>
        <translation>surface</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>coupe</translation>
    </message>
    <message>
        <source>both</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>xy plane</source>
        <translation>plan xy</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>plan xz</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>plan yz</translation>
    </message>
    <message>
        <source>plane x = y</source>
        <translation>plan x = y</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Édition en direct</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Bohr radii</source>
        <translation>rayons de Bohr</translation>
    </message>
    <message>
        <source>The largest side of an exported mesh, or its size in Bohr radii</source>
        <translation>Le plus grand côté d&apos;un maillage exporté, ou sa taille en rayons de Bohr</translation>
    </message>
    <message>
        <source>Export Mesh…</source>
        <translation>Exporter le maillage…</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>default</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Taille enregistrée × taille de la fenêtre</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Imprimer la date</translation>
    </message>
    <message>
        <source>Live
Edit</source>
        <translation>Édition
en direct</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Pour daltoniens</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Styles de trait</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowProbabilities</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export Data…</source>
        <translation>Exporter les données…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Probability Table</source>
        <translation>Table des probabilités</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>r max</source>
        <translation>r max</translation>
    </message>
    <message>
        <source>&lt;r&gt;</source>
        <translation>&lt;r&gt;</translation>
    </message>
    <message>
        <source>P inside first node</source>
        <translation>P à l&apos;intérieur du 1er nœud</translation>
    </message>
    <message>
        <source>P inside r max</source>
        <translation>P à l&apos;intérieur de r max</translation>
    </message>
    <message>
        <source>P inside &lt;r&gt;</source>
        <translation>P à l&apos;intérieur de &lt;r&gt;</translation>
    </message>
    <message>
        <source>r for 50 %</source>
        <translation>r pour 50 %</translation>
    </message>
    <message>
        <source>r for 90 %</source>
        <translation>r pour 90 %</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowRadchoice</name>
    <message>
        <source>Numbers apply to every ticked orbital; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Les nombres valent pour chaque orbitale cochée ; 4s=2.2 donne à 4s son propre Z*.</translation>
    </message>
    <message>
        <source>Radial Function</source>
        <translation>Fonction radiale</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angulaire</translation>
    </message>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Charge nucléaire effective, Z*</translation>
    </message>
    <message>
        <source>Separate multiple Z* values with commas. Line thickness will vary.</source>
        <translation>Séparez plusieurs valeurs de Z* par des virgules. L’épaisseur variera.</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitales</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Édition en direct</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Rayon de Bohr maximal</translation>
    </message>
    <message>
        <source>Show +/- r</source>
        <translation>Afficher +/- r</translation>
    </message>
    <message>
        <source>Not understood, so not drawn: %1.
%2</source>
        <translation>Non compris, donc non tracé : %1.
%2</translation>
    </message>
    <message>
        <source>Show radial distribution function, R^2 r^2, not R</source>
        <translation>Afficher la fonction de distribution radiale R^2 r^2, pas R</translation>
    </message>
    <message>
        <source>Distances measured in units of</source>
        <translation>Distances mesurées en unités de</translation>
    </message>
    <message>
        <source>Bohr radii, a</source>
        <translation>rayons de Bohr, a</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowSlater</name>
    <message>
        <source>Z* from Slater&apos;s Rules</source>
        <translation>Z* par les règles de Slater</translation>
    </message>
    <message>
        <source>Element: symbol or name</source>
        <translation>Élément : symbole ou nom (anglais)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Plot this orbital alone, at this Z*</source>
        <translation>Tracer cette orbitale seule, avec ce Z*</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add this orbital at this Z* to the plot</source>
        <translation>Ajouter cette orbitale avec ce Z* au graphique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbitale</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Slater&apos;s groups</source>
        <translation>Groupes de Slater</translation>
    </message>
    <message>
        <source>Shielding S</source>
        <translation>Écrantage S</translation>
    </message>
    <message>
        <source>No element by that name.</source>
        <translation>Aucun élément de ce nom.</translation>
    </message>
    <message>
        <source>%1%2 (empty)</source>
        <translation>%1%2 (vide)</translation>
    </message>
    <message>
        <source>
Excited: the %1%2 electron moved to %3%4</source>
        <translation>
Excité : l&apos;électron %1%2 passé en %3%4</translation>
    </message>
</context>
</TS>
