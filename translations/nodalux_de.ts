<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutText</name>
    <message>
        <source>The Schroedinger equation can be factored into a
radial part and an angular part when the equation
is expressed in polar coordinates:</source>
        <translation>In Polarkoordinaten lässt sich die Schrödinger-
gleichung in einen Radialteil und einen
Winkelteil zerlegen:</translation>
    </message>
    <message>
        <source>This program separately plots the radial part, R(r),
that determines the orbital size and the angular
part, %1, that determines the orbital shape.</source>
        <translation>Dieses Programm zeichnet getrennt den Radialteil R(r),
der die Größe des Orbitals bestimmt, und den
Winkelteil %1, der seine Form bestimmt.</translation>
    </message>
    <message>
        <source>To save the picture use the Save Plot button or
use menu File/Save Plot or CTRL-S.</source>
        <translation>Zum Speichern des Bildes die Schaltfläche
„Grafik speichern“, das Menü Datei/Grafik speichern
oder Strg+S verwenden.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> dunkler Modus</translation>
    </message>
    <message>
        <source>Nodalux, wave functions of hydrogen-like atoms</source>
        <translation>Nodalux, Wellenfunktionen wasserstoffähnlicher Atome</translation>
    </message>
    <message>
        <source>Version %1 (64 bit) HiDPI%2.</source>
        <translation>Version %1 (64 Bit) HiDPI%2.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Effektive Kernladung, Z*</translation>
    </message>
    <message>
        <source>Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Mehrere durch Kommas getrennte Werte zeichnen jedes angekreuzte Orbital bei jedem Wert; 4s=2.2 gibt 4s ein eigenes Z*.</translation>
    </message>
    <message>
        <source>Unticks every orbital.</source>
        <translation>Entfernt die Häkchen bei allen Orbitalen.</translation>
    </message>
    <message>
        <source>Orbital %1</source>
        <translation>Orbital %1</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Maximaler Bohr-Radius</translation>
    </message>
    <message>
        <source>The largest distance r plotted, in Bohr radii.</source>
        <translation>Der größte dargestellte Abstand r, in Bohr-Radien.</translation>
    </message>
    <message>
        <source>Show radial distribution function, R² r², not R</source>
        <translation>Radiale Verteilungsfunktion R² r² statt R zeigen</translation>
    </message>
    <message>
        <source>Ticked: the probability per radial distance, R² r². Not ticked: R itself.</source>
        <translation>Angekreuzt: die Wahrscheinlichkeit pro radialem Abstand, R² r². Nicht angekreuzt: R selbst.</translation>
    </message>
    <message>
        <source>r runs from minus to plus the maximum radius.</source>
        <translation>r läuft von minus bis plus dem maximalen Radius.</translation>
    </message>
    <message>
        <source>Switches to the angular plot.</source>
        <translation>Wechselt zur Winkelfunktion.</translation>
    </message>
    <message>
        <source>xy plane, θ=90°</source>
        <translation>xy-Ebene, θ=90°</translation>
    </message>
    <message>
        <source>xz plane, φ=0°</source>
        <translation>xz-Ebene, φ=0°</translation>
    </message>
    <message>
        <source>yz plane, φ=90°</source>
        <translation>yz-Ebene, φ=90°</translation>
    </message>
    <message>
        <source>fixed z above xy plane, θ=45°</source>
        <translation>festes z über der xy-Ebene, θ=45°</translation>
    </message>
    <message>
        <source>plane bisecting x and y, φ=45°</source>
        <translation>Winkelhalbierende Ebene von x und y, φ=45°</translation>
    </message>
    <message>
        <source>Plots the square of the angular function.</source>
        <translation>Zeichnet das Quadrat der Winkelfunktion.</translation>
    </message>
    <message>
        <source>Switches to the radial plot.</source>
        <translation>Wechselt zur Radialfunktion.</translation>
    </message>
    <message>
        <source>Line thickness %1</source>
        <translation>Linienstärke %1</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Schriftgröße %1</translation>
    </message>
    <message>
        <source>Saving size %1 times window size</source>
        <translation>Speichergröße: %1-fache Fenstergröße</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The classic colours, or colours that readers with colour blindness tell apart.</source>
        <translation>Die klassischen Farben oder Farben, die auch Menschen mit Farbenblindheit unterscheiden.</translation>
    </message>
    <message>
        <source>Each orbital&apos;s curve in a dash pattern of its own, for printing in black and white.</source>
        <translation>Jede Orbitalkurve in einem eigenen Strichmuster, für den Schwarzweißdruck.</translation>
    </message>
    <message>
        <source>Printed and saved plots carry the date and time.</source>
        <translation>Gedruckte und gespeicherte Diagramme tragen Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>An element&apos;s symbol or name; the list below shows the matching elements.</source>
        <translation>Symbol oder Name eines Elements; die Liste darunter zeigt die passenden Elemente.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
    <message>
        <source>The orbital whose Z* Slater&apos;s rules work out.</source>
        <translation>Das Orbital, dessen Z* die Slater-Regeln bestimmen.</translation>
    </message>
    <message>
        <source>Subshells of the real atom</source>
        <translation>Unterschalen des realen Atoms</translation>
    </message>
    <message>
        <source>Ticked subshells are drawn dashed, from the self-consistent atom.</source>
        <translation>Angekreuzte Unterschalen werden gestrichelt gezeichnet, aus dem selbstkonsistenten Atom.</translation>
    </message>
    <message>
        <source>Principal quantum number n</source>
        <translation>Hauptquantenzahl n</translation>
    </message>
    <message>
        <source>Enclosed probability</source>
        <translation>Eingeschlossene Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>The surface encloses this share of the probability.</source>
        <translation>Die Fläche schließt diesen Anteil der Wahrscheinlichkeit ein.</translation>
    </message>
    <message>
        <source>Mesh size</source>
        <translation>Größe des Netzes</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Wahrscheinlichkeitstabelle</translation>
    </message>
    <message>
        <source>Download site</source>
        <translation>Download-Seite</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Downloads the newer version to the desktop.</source>
        <translation>Lädt die neuere Version auf den Schreibtisch herunter.</translation>
    </message>
    <message>
        <source>Opens the radial plot.</source>
        <translation>Öffnet die Radialfunktion.</translation>
    </message>
    <message>
        <source>Opens the angular plot.</source>
        <translation>Öffnet die Winkelfunktion.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The plot follows every change in the choosers.</source>
        <translation>Das Diagramm folgt jeder Änderung in den Auswahlfenstern.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>&amp;Radialteil</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Winkelteil</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Save Plot</source>
        <translation>Grafik &amp;speichern</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>Nach &amp;Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>A&amp;bout this program</source>
        <translation>&amp;Über dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Z* from Slater&apos;s Rules...</source>
        <translation>&amp;Z* nach den Slater-Regeln...</translation>
    </message>
    <message>
        <source>Radial &amp;Landmarks</source>
        <translation>Radiale &amp;Kennwerte</translation>
    </message>
    <message>
        <source>&amp;Probability Table</source>
        <translation>&amp;Wahrscheinlichkeitstabelle</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>&amp;SVG exportieren…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>&amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>&amp;Export Data…</source>
        <translation>Daten &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>Grafik k&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Orbital...</source>
        <translation>Or&amp;bital...</translation>
    </message>
    <message>
        <source>Export &amp;Mesh…</source>
        <translation>&amp;Netz exportieren…</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The file ends too soon: it has been cut short.</source>
        <translation>Die Datei endet zu früh: Sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>This is not a lesson: it is not JSON (%1 at byte %2).</source>
        <translation>Das ist keine Lektion: Es ist kein JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>This is not a lesson: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Das ist keine Lektion: „format“: „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The lesson has no valid version number.</source>
        <translation>Die Lektion hat keine gültige Versionsnummer.</translation>
    </message>
    <message>
        <source>The lesson is of version %1, made by a newer Nodalux; this one reads lessons up to version %2.</source>
        <translation>Die Lektion hat Version %1 und stammt von einem neueren Nodalux; dieses liest Lektionen bis Version %2.</translation>
    </message>
    <message>
        <source>The lesson holds no views.</source>
        <translation>Die Lektion enthält keine Ansichten.</translation>
    </message>
    <message>
        <source>The lesson holds more than %1 views.</source>
        <translation>Die Lektion enthält mehr als %1 Ansichten.</translation>
    </message>
    <message>
        <source>This is a folder, not a lesson.</source>
        <translation>Das ist ein Ordner, keine Lektion.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; a lesson is a few kilobytes, so this is not one.</source>
        <translation>Die Datei ist größer als %1 MB; eine Lektion hat wenige Kilobyte, also ist dies keine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>„%1“ ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0 and at most %2</source>
        <translation>„%1“ ist keine Zahl über 0 und höchstens %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2</source>
        <translation>„%1“ ist kein gültiger Wert für %2</translation>
    </message>
    <message>
        <source>&quot;orbitals&quot; is not a list</source>
        <translation>„orbitals“ ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a radial orbital (1s to 6h)</source>
        <translation>„%1“ ist kein radiales Orbital (1s bis 6h)</translation>
    </message>
    <message>
        <source>a non-text</source>
        <translation>ein Nicht-Text</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>sie ist kein Objekt</translation>
    </message>
    <message>
        <source>its name is longer than %1 characters</source>
        <translation>ihr Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>View %1 cannot be shown: %2.</source>
        <translation>Ansicht %1 kann nicht gezeigt werden: %2.</translation>
    </message>
    <message>
        <source>&quot;plot&quot; is not &quot;radial&quot;, &quot;angular&quot; or &quot;orbital&quot;</source>
        <translation>„plot“ ist weder „radial“ noch „angular“ noch „orbital“</translation>
    </message>
</context>
<context>
    <name>MeshExport</name>
    <message>
        <source>Export Mesh</source>
        <translation>Netz exportieren</translation>
    </message>
    <message>
        <source>There is no surface to export: choose an orbital in Tools &gt; Orbital first.</source>
        <translation>Es gibt keine Fläche zum Exportieren: zuerst unter Werkzeuge &gt; Orbital ein Orbital wählen.</translation>
    </message>
    <message>
        <source>The surface has no size to scale.</source>
        <translation>Die Fläche hat keine Größe, die sich skalieren ließe.</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>Das Netz wurde nicht exportiert.
%1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>There is no radial curve to export.
Tick an orbital and give a Z* and a radius in the radial function window.</source>
        <translation>Es gibt keine radiale Kurve zum Exportieren.
Im Fenster der Radialfunktion ein Orbital ankreuzen und Z* und einen Radius angeben.</translation>
    </message>
    <message>
        <source>The data were not exported.
%1</source>
        <translation>Die Daten wurden nicht exportiert.
%1</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Grafik speichern</translation>
    </message>
    <message>
        <source>The plot was not saved.
%1</source>
        <translation>Die Grafik wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>The page of %1 cannot be drawn.</source>
        <translation>Die Seite von %1 kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>Der Drucker</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 did not take the page.</source>
        <translation>%1 hat die Seite nicht angenommen.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The plot was not printed.
%1</source>
        <translation>Die Grafik wurde nicht gedruckt.
%1</translation>
    </message>
    <message>
        <source> Choose the saving size %1 or smaller in Preferences.</source>
        <translation> Unter Einstellungen die Speichergröße %1 oder kleiner wählen.</translation>
    </message>
    <message>
        <source>%1 of %2 × %3 pixels cannot be drawn.</source>
        <translation>%1 mit %2 × %3 Pixeln kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The %1 came out empty.</source>
        <translation>Die %1-Datei ist leer geblieben.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>The plot was not exported.
%1</source>
        <translation>Die Grafik wurde nicht exportiert.
%1</translation>
    </message>
    <message>
        <source>The picture was not copied: %1</source>
        <translation>Das Bild wurde nicht kopiert: %1</translation>
    </message>
    <message>
        <source>The SVG was not copied: %1</source>
        <translation>Das SVG wurde nicht kopiert: %1</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Grafik kopieren</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be 1 to %3 pixels.</source>
        <translation>Ein Bild mit %1 × %2 Pixeln ist nicht möglich: Jede Seite muss 1 bis %3 Pixel haben.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>Für ein Bild mit %1 × %2 Pixeln reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>es gibt kein Bild</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>das Bild konnte nicht komprimiert werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PlotCaptions</name>
    <message>
        <source>Radial function</source>
        <translation>Radialfunktion</translation>
    </message>
    <message>
        <source>Probability per radial distance</source>
        <translation>Wahrscheinlichkeit pro radialem Abstand</translation>
    </message>
    <message>
        <source>function squared</source>
        <translation>Funktion quadriert</translation>
    </message>
    <message>
        <source>Nodal plane!</source>
        <translation>Knotenebene!</translation>
    </message>
    <message>
        <source>constant</source>
        <translation>konstant</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>and P(r′ &lt; r):</source>
        <translation>und P(r′ &lt; r):</translation>
    </message>
    <message>
        <source>xy plane, z=0</source>
        <translation>xy-Ebene, z=0</translation>
    </message>
    <message>
        <source>xz plane, y=0</source>
        <translation>xz-Ebene, y=0</translation>
    </message>
    <message>
        <source>yz plane, x=0</source>
        <translation>yz-Ebene, x=0</translation>
    </message>
    <message>
        <source>plane x=y</source>
        <translation>Ebene x=y</translation>
    </message>
</context>
<context>
    <name>PlotSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 at Z* = %2</source>
        <translation>%1 bei Z* = %2</translation>
    </message>
    <message>
        <source>%1 has a node at %2</source>
        <translation>%1 hat einen Knoten bei %2</translation>
    </message>
    <message>
        <source>%1 has nodes at %2</source>
        <translation>%1 hat Knoten bei %2</translation>
    </message>
    <message>
        <source>%1 is most probable at %2, its mean radius is %3</source>
        <translation>%1 ist bei %2 am wahrscheinlichsten, sein mittlerer Radius ist %3</translation>
    </message>
    <message>
        <source>Radial plot: no orbital is ticked</source>
        <translation>Radialdiagramm: kein Orbital angekreuzt</translation>
    </message>
    <message>
        <source>%1, %2 at Z* = %3, r from %4 to %5 Bohr radii</source>
        <translation>%1, %2 bei Z* = %3, r von %4 bis %5 Bohr-Radien</translation>
    </message>
    <message>
        <source>Radial distribution</source>
        <translation>Radiale Verteilung</translation>
    </message>
    <message>
        <source>Radial function</source>
        <translation>Radialfunktion</translation>
    </message>
    <message>
        <source>no orbital</source>
        <translation>kein Orbital</translation>
    </message>
    <message>
        <source>the real atom&apos;s %1 dashed</source>
        <translation>%1 des realen Atoms gestrichelt</translation>
    </message>
    <message>
        <source>Angular function: no orbital</source>
        <translation>Winkelfunktion: kein Orbital</translation>
    </message>
    <message>
        <source>in the xy plane</source>
        <translation>in der xy-Ebene</translation>
    </message>
    <message>
        <source>in the xz plane</source>
        <translation>in der xz-Ebene</translation>
    </message>
    <message>
        <source>in the yz plane</source>
        <translation>in der yz-Ebene</translation>
    </message>
    <message>
        <source>on the cone 45° above the xy plane</source>
        <translation>auf dem Kegel 45° über der xy-Ebene</translation>
    </message>
    <message>
        <source>in the plane bisecting x and y</source>
        <translation>in der winkelhalbierenden Ebene von x und y</translation>
    </message>
    <message>
        <source>in no plane</source>
        <translation>in keiner Ebene</translation>
    </message>
    <message>
        <source>Angular function %1 %2, %3, %4</source>
        <translation>Winkelfunktion %1 %2, %3, %4</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>quadriert</translation>
    </message>
    <message>
        <source>lobes coloured by sign</source>
        <translation>Keulen nach Vorzeichen gefärbt</translation>
    </message>
    <message>
        <source>a nodal plane: the function is zero here</source>
        <translation>eine Knotenebene: die Funktion ist hier null</translation>
    </message>
</context>
<context>
    <name>PlotTitle</name>
    <message>
        <source>Radial Function</source>
        <translation>Radialfunktion</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Winkelfunktion</translation>
    </message>
    <message>
        <source>Radial Distribution Function</source>
        <translation>Radiale Verteilungsfunktion</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation>Die neueste Version ist %1.
Sie verwenden Version %2.

Neueste Version auf den Schreibtisch herunterladen?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Sie verwenden Version %1,
die neuer ist als %2 im Netz.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Nodalux is up to date.</source>
        <translation>Sie verwenden Version %1.

Diese 64-Bit-Version von Nodalux ist aktuell.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Läuft derzeit im dunklen Modus.</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>Die Verbindung ins Netz ist fehlgeschlagen.
Bitte das Netzwerk prüfen oder den Link im Browser öffnen.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Mit dem Aktualisierungslink stimmt etwas nicht.
Bitte den Link im Browser öffnen.</translation>
    </message>
    <message>
        <source>This copy is updated by your system&apos;s package manager.</source>
        <translation>Diese Installation wird von der Paketverwaltung des Systems aktualisiert.</translation>
    </message>
    <message>
        <source>Checking the download site for a newer version...</source>
        <translation>Die Download-Seite wird nach einer neueren Version gefragt...</translation>
    </message>
</context>
<context>
    <name>UpdateTrouble</name>
    <message>
        <source>the connection broke off before the version arrived</source>
        <translation>die Verbindung brach ab, bevor die Version ankam</translation>
    </message>
    <message>
        <source>the connection broke off before the whole archive arrived</source>
        <translation>die Verbindung brach ab, bevor das ganze Archiv ankam</translation>
    </message>
    <message>
        <source>the download site has no version file (it answered %1)</source>
        <translation>die Download-Seite hat keine Versionsdatei (Antwort %1)</translation>
    </message>
    <message>
        <source>the download site does not have the archive (it answered %1)</source>
        <translation>die Download-Seite hat das Archiv nicht (Antwort %1)</translation>
    </message>
    <message>
        <source>the download site refused the request (it answered %1)</source>
        <translation>die Download-Seite hat die Anfrage abgelehnt (Antwort %1)</translation>
    </message>
    <message>
        <source>the download site has a problem (it answered %1)</source>
        <translation>die Download-Seite hat ein Problem (Antwort %1)</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the version file</source>
        <translation>die Download-Seite antwortete %1, statt die Versionsdatei zu senden</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the archive</source>
        <translation>die Download-Seite antwortete %1, statt das Archiv zu senden</translation>
    </message>
    <message>
        <source>the download site sent the request on to an unencrypted (http) address, which is not followed</source>
        <translation>die Download-Seite leitete die Anfrage an eine unverschlüsselte (http-)Adresse weiter, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>no secure connection to the download site could be made</source>
        <translation>keine sichere Verbindung zur Download-Seite möglich</translation>
    </message>
    <message>
        <source>the connection to the download site failed</source>
        <translation>die Verbindung zur Download-Seite ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again later or use a browser to access link.</source>
        <translation>Bitte später erneut versuchen oder den Link im Browser öffnen.</translation>
    </message>
    <message>
        <source>Please check the desktop folder or use a browser to access link.</source>
        <translation>Bitte den Schreibtischordner prüfen oder den Link im Browser öffnen.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Bitte den Link im Browser öffnen.</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The download failed: %1.</source>
        <translation>Der Download ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>the download site sent nothing for %1</source>
        <translation>die Download-Seite sendete %1 lang nichts</translation>
    </message>
    <message>
        <source>at %1%</source>
        <translation>bei %1 %</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>it stopped %1 and nothing more arrived for %2</source>
        <translation>er stockte %1, und %2 lang kam nichts mehr</translation>
    </message>
    <message>
        <source>no answer came within %1</source>
        <translation>innerhalb von %1 kam keine Antwort</translation>
    </message>
    <message>
        <source>The update check failed: %1.</source>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The update check failed: the version file on the download site is empty.</source>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen: Die Versionsdatei auf der Download-Seite ist leer.</translation>
    </message>
    <message>
        <source>it cannot be saved in %1: %2</source>
        <translation>es kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The archive is on the desktop as %1.</source>
        <translation>Das Archiv liegt als %1 auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>No program here opens it; please open it with an archive manager.</source>
        <translation>Kein Programm hier öffnet es; bitte mit einer Archivverwaltung öffnen.</translation>
    </message>
</context>
<context>
    <name>nodalux::App</name>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>Die Lektion wurde nicht geöffnet.
%1</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Lektionen (*.%1)</translation>
    </message>
    <message>
        <source>Add This View</source>
        <translation>Diese Ansicht hinzufügen</translation>
    </message>
    <message>
        <source>The plot cannot be kept as a view: %1.</source>
        <translation>Die Grafik kann nicht als Ansicht behalten werden: %1.</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>The lesson has no views yet: show a plot and choose Lesson &gt; Add This View.</source>
        <translation>Die Lektion hat noch keine Ansichten: eine Grafik zeigen und Lektion &gt; Diese Ansicht hinzufügen wählen.</translation>
    </message>
    <message>
        <source>The lesson was not saved.
%1</source>
        <translation>Die Lektion wurde nicht gespeichert.
%1</translation>
    </message>
</context>
<context>
    <name>nodalux::ChooserWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Grafik speichern</translation>
    </message>
</context>
<context>
    <name>nodalux::LessonMenu</name>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>Lektion ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Lesson…</source>
        <translation>Lektion &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Add This View</source>
        <translation>Diese Ansicht &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Next View</source>
        <translation>&amp;Nächste Ansicht</translation>
    </message>
    <message>
        <source>&amp;Previous View</source>
        <translation>&amp;Vorherige Ansicht</translation>
    </message>
    <message>
        <source>&amp;Recent Lessons</source>
        <translation>&amp;Zuletzt verwendete Lektionen</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Keine Lektion</translation>
    </message>
    <message>
        <source>View %1 of %2: %3</source>
        <translation>Ansicht %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>nodalux::OrbitalView</name>
    <message>
        <source>Working…</source>
        <translation>Wird berechnet…</translation>
    </message>
</context>
<context>
    <name>nodalux::RealAtomPanel</name>
    <message>
        <source>Real atom: not converged (%1); nothing is drawn.</source>
        <translation>Reales Atom: nicht konvergiert (%1); es wird nichts gezeichnet.</translation>
    </message>
    <message>
        <source>Real atom: no %1 orbital.</source>
        <translation>Reales Atom: kein %1-Orbital.</translation>
    </message>
    <message>
        <source>Real atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z from ⟨r⟩ = %3</source>
        <translation>Reales Atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z aus ⟨r⟩ = %3</translation>
    </message>
    <message>
        <source>Real atom</source>
        <translation>Reales Atom</translation>
    </message>
    <message>
        <source>Draw the self-consistent orbitals of the real atom, dashed</source>
        <translation>Die selbstkonsistenten Orbitale des realen Atoms gestrichelt zeichnen</translation>
    </message>
    <message>
        <source> (excited)</source>
        <translation> (angeregt)</translation>
    </message>
    <message>
        <source>Real atom (SCF): solving…</source>
        <translation>Reales Atom (SCF): wird berechnet…</translation>
    </message>
    <message>
        <source>Solving the real atom…</source>
        <translation>Das reale Atom wird berechnet…</translation>
    </message>
</context>
<context>
    <name>nodalux::Window1</name>
    <message>
        <source>Please select at least one orbital in the radial function window.</source>
        <translation>Bitte im Fenster der Radialfunktion mindestens ein Orbital auswählen.</translation>
    </message>
    <message>
        <source>The maximum radius must be a positive number.</source>
        <translation>Der maximale Radius muss eine positive Zahl sein.</translation>
    </message>
    <message>
        <source>Orbital surface</source>
        <translation>Orbitalfläche</translation>
    </message>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation>Die 3-D-Ansicht braucht OpenGL, das diese Anzeige nicht bietet.</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowAngchoice</name>
    <message>
        <source>xy plane</source>
        <translation>xy-Ebene</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>xz-Ebene</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>yz-Ebene</translation>
    </message>
    <message>
        <source>fixed z above xy plane</source>
        <translation>festes z über xy-Ebene</translation>
    </message>
    <message>
        <source>plane bisecting x and y</source>
        <translation>Winkelhalbierende von x, y</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Winkelfunktion</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>quadriert</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitale</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Live-Änderung</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radialteil</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Nodalux
by its authors</source>
        <translation>Nodalux
von seinen Autoren</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Sie verwenden Version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Download auf den Schreibtisch...
Dieses Fenster schließt sich danach.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowIntro</name>
    <message>
        <source>Wave Functions
for Hydrogen-Like
Atomic Orbitals</source>
        <translation>Wellenfunktionen
wasserstoffähnlicher
Atomorbitale</translation>
    </message>
    <message>
        <source>Which part?</source>
        <translation>Welcher Teil?</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Winkelteil</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radialteil</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(Tastatur = Eingabe)</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowOrbital</name>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>Angular function</source>
        <translation>Winkelfunktion</translation>
    </message>
    <message>
        <source>Z* =</source>
        <translation>Z* =</translation>
    </message>
    <message>
        <source>Encloses</source>
        <translation>Umschließt</translation>
    </message>
    <message>
        <source>surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beides</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>xy plane</source>
        <translation>xy-Ebene</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>xz-Ebene</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>yz-Ebene</translation>
    </message>
    <message>
        <source>plane x = y</source>
        <translation>Ebene x = y</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Live-Änderung</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Bohr radii</source>
        <translation>Bohr-Radien</translation>
    </message>
    <message>
        <source>The largest side of an exported mesh, or its size in Bohr radii</source>
        <translation>Die längste Seite eines exportierten Netzes, oder seine Größe in Bohr-Radien</translation>
    </message>
    <message>
        <source>Export Mesh…</source>
        <translation>Netz exportieren…</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Speichergröße mal Fenstergröße</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Zeitstempel drucken</translation>
    </message>
    <message>
        <source>Live
Edit</source>
        <translation>Live-
Änderung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Für Farbenblinde</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Linienstile</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowProbabilities</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export Data…</source>
        <translation>Daten exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Probability Table</source>
        <translation>Wahrscheinlichkeitstabelle</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Knoten</translation>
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
        <translation>P innerhalb des ersten Knotens</translation>
    </message>
    <message>
        <source>P inside r max</source>
        <translation>P innerhalb r max</translation>
    </message>
    <message>
        <source>P inside &lt;r&gt;</source>
        <translation>P innerhalb &lt;r&gt;</translation>
    </message>
    <message>
        <source>r for 50 %</source>
        <translation>r für 50 %</translation>
    </message>
    <message>
        <source>r for 90 %</source>
        <translation>r für 90 %</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowRadchoice</name>
    <message>
        <source>Numbers apply to every ticked orbital; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Zahlen gelten für jedes angekreuzte Orbital; 4s=2.2 gibt 4s ein eigenes Z*.</translation>
    </message>
    <message>
        <source>Radial Function</source>
        <translation>Radialfunktion</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Winkelteil</translation>
    </message>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Effektive Kernladung, Z*</translation>
    </message>
    <message>
        <source>Separate multiple Z* values with commas. Line thickness will vary.</source>
        <translation>Mehrere Z*-Werte mit Kommas trennen. Die Linienstärke variiert.</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitale</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Live-Änderung</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Maximaler Bohr-Radius</translation>
    </message>
    <message>
        <source>Show +/- r</source>
        <translation>+/- r zeigen</translation>
    </message>
    <message>
        <source>Not understood, so not drawn: %1.
%2</source>
        <translation>Nicht verstanden, daher nicht gezeichnet: %1.
%2</translation>
    </message>
    <message>
        <source>Show radial distribution function, R^2 r^2, not R</source>
        <translation>Radialverteilungsfunktion R^2 r^2 statt R zeigen</translation>
    </message>
    <message>
        <source>Distances measured in units of</source>
        <translation>Abstände gemessen in Einheiten von</translation>
    </message>
    <message>
        <source>Bohr radii, a</source>
        <translation>Bohr-Radien, a</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowSlater</name>
    <message>
        <source>Z* from Slater&apos;s Rules</source>
        <translation>Z* nach den Slater-Regeln</translation>
    </message>
    <message>
        <source>Element: symbol or name</source>
        <translation>Element: Symbol oder Name (englisch)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Plot this orbital alone, at this Z*</source>
        <translation>Nur dieses Orbital mit diesem Z* zeichnen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add this orbital at this Z* to the plot</source>
        <translation>Dieses Orbital mit diesem Z* zur Grafik hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Slater&apos;s groups</source>
        <translation>Slater-Gruppen</translation>
    </message>
    <message>
        <source>Shielding S</source>
        <translation>Abschirmung S</translation>
    </message>
    <message>
        <source>No element by that name.</source>
        <translation>Kein Element mit diesem Namen.</translation>
    </message>
    <message>
        <source>%1%2 (empty)</source>
        <translation>%1%2 (leer)</translation>
    </message>
    <message>
        <source>
Excited: the %1%2 electron moved to %3%4</source>
        <translation>
Angeregt: das %1%2-Elektron nach %3%4 verschoben</translation>
    </message>
</context>
</TS>
