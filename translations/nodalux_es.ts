<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutText</name>
    <message>
        <source>The Schroedinger equation can be factored into a
radial part and an angular part when the equation
is expressed in polar coordinates:</source>
        <translation>En coordenadas polares, la ecuación de Schrödinger
se separa en una parte radial y una
parte angular:</translation>
    </message>
    <message>
        <source>This program separately plots the radial part, R(r),
that determines the orbital size and the angular
part, %1, that determines the orbital shape.</source>
        <translation>Este programa representa por separado la parte radial
R(r), que determina el tamaño del orbital, y la
parte angular %1, que determina su forma.</translation>
    </message>
    <message>
        <source>To save the picture use the Save Plot button or
use menu File/Save Plot or CTRL-S.</source>
        <translation>Para guardar la imagen use el botón «Guardar»,
el menú Archivo/Guardar gráfico o Ctrl+S.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> modo oscuro</translation>
    </message>
    <message>
        <source>Nodalux, wave functions of hydrogen-like atoms</source>
        <translation>Nodalux, funciones de onda de átomos hidrogenoides</translation>
    </message>
    <message>
        <source>Version %1 (64 bit) HiDPI%2.</source>
        <translation>Versión %1 (64 bits) HiDPI%2.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Carga nuclear efectiva, Z*</translation>
    </message>
    <message>
        <source>Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Varios valores separados por comas dibujan cada orbital marcado con cada uno; 4s=2.2 da a 4s su propio Z*.</translation>
    </message>
    <message>
        <source>Unticks every orbital.</source>
        <translation>Desmarca todos los orbitales.</translation>
    </message>
    <message>
        <source>Orbital %1</source>
        <translation>Orbital %1</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Radio de Bohr máximo</translation>
    </message>
    <message>
        <source>The largest distance r plotted, in Bohr radii.</source>
        <translation>La mayor distancia r representada, en radios de Bohr.</translation>
    </message>
    <message>
        <source>Show radial distribution function, R² r², not R</source>
        <translation>Mostrar la función de distribución radial R² r², no R</translation>
    </message>
    <message>
        <source>Ticked: the probability per radial distance, R² r². Not ticked: R itself.</source>
        <translation>Marcado: la probabilidad por distancia radial, R² r². Sin marcar: la propia R.</translation>
    </message>
    <message>
        <source>r runs from minus to plus the maximum radius.</source>
        <translation>r va de menos a más el radio máximo.</translation>
    </message>
    <message>
        <source>Switches to the angular plot.</source>
        <translation>Cambia a la gráfica angular.</translation>
    </message>
    <message>
        <source>xy plane, θ=90°</source>
        <translation>plano xy, θ=90°</translation>
    </message>
    <message>
        <source>xz plane, φ=0°</source>
        <translation>plano xz, φ=0°</translation>
    </message>
    <message>
        <source>yz plane, φ=90°</source>
        <translation>plano yz, φ=90°</translation>
    </message>
    <message>
        <source>fixed z above xy plane, θ=45°</source>
        <translation>z fijo sobre el plano xy, θ=45°</translation>
    </message>
    <message>
        <source>plane bisecting x and y, φ=45°</source>
        <translation>plano bisector de x e y, φ=45°</translation>
    </message>
    <message>
        <source>Plots the square of the angular function.</source>
        <translation>Dibuja el cuadrado de la función angular.</translation>
    </message>
    <message>
        <source>Switches to the radial plot.</source>
        <translation>Cambia a la gráfica radial.</translation>
    </message>
    <message>
        <source>Line thickness %1</source>
        <translation>Grosor de línea %1</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Tamaño de letra %1</translation>
    </message>
    <message>
        <source>Saving size %1 times window size</source>
        <translation>Tamaño al guardar: %1 veces el de la ventana</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>The classic colours, or colours that readers with colour blindness tell apart.</source>
        <translation>Los colores clásicos, o colores que también distinguen las personas daltónicas.</translation>
    </message>
    <message>
        <source>Each orbital&apos;s curve in a dash pattern of its own, for printing in black and white.</source>
        <translation>La curva de cada orbital con su propio patrón de trazos, para imprimir en blanco y negro.</translation>
    </message>
    <message>
        <source>Printed and saved plots carry the date and time.</source>
        <translation>Las gráficas impresas y guardadas llevan la fecha y la hora.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>An element&apos;s symbol or name; the list below shows the matching elements.</source>
        <translation>Símbolo o nombre de un elemento; la lista de abajo muestra los elementos que coinciden.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
    <message>
        <source>The orbital whose Z* Slater&apos;s rules work out.</source>
        <translation>El orbital cuyo Z* calculan las reglas de Slater.</translation>
    </message>
    <message>
        <source>Subshells of the real atom</source>
        <translation>Subcapas del átomo real</translation>
    </message>
    <message>
        <source>Ticked subshells are drawn dashed, from the self-consistent atom.</source>
        <translation>Las subcapas marcadas se dibujan a trazos, a partir del átomo autoconsistente.</translation>
    </message>
    <message>
        <source>Principal quantum number n</source>
        <translation>Número cuántico principal n</translation>
    </message>
    <message>
        <source>Enclosed probability</source>
        <translation>Probabilidad encerrada</translation>
    </message>
    <message>
        <source>The surface encloses this share of the probability.</source>
        <translation>La superficie encierra esta parte de la probabilidad.</translation>
    </message>
    <message>
        <source>Mesh size</source>
        <translation>Tamaño de la malla</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Tabla de probabilidades</translation>
    </message>
    <message>
        <source>Download site</source>
        <translation>Sitio de descarga</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Downloads the newer version to the desktop.</source>
        <translation>Descarga la versión más reciente al escritorio.</translation>
    </message>
    <message>
        <source>Opens the radial plot.</source>
        <translation>Abre la gráfica radial.</translation>
    </message>
    <message>
        <source>Opens the angular plot.</source>
        <translation>Abre la gráfica angular.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>The plot follows every change in the choosers.</source>
        <translation>La gráfica sigue cada cambio en las ventanas de selección.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>&amp;Radial</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>A&amp;ngular</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Save Plot</source>
        <translation>&amp;Guardar gráfico</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>&amp;Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>A&amp;bout this program</source>
        <translation>A&amp;cerca de este programa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Z* from Slater&apos;s Rules...</source>
        <translation>&amp;Z* según las reglas de Slater...</translation>
    </message>
    <message>
        <source>Radial &amp;Landmarks</source>
        <translation>Marcas &amp;radiales</translation>
    </message>
    <message>
        <source>&amp;Probability Table</source>
        <translation>&amp;Tabla de probabilidades</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>Exportar &amp;SVG…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export Data…</source>
        <translation>&amp;Exportar datos…</translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>&amp;Copiar gráfico</translation>
    </message>
    <message>
        <source>&amp;Orbital...</source>
        <translation>&amp;Orbital...</translation>
    </message>
    <message>
        <source>Export &amp;Mesh…</source>
        <translation>Exportar &amp;malla…</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The file ends too soon: it has been cut short.</source>
        <translation>El archivo termina demasiado pronto: está cortado.</translation>
    </message>
    <message>
        <source>This is not a lesson: it is not JSON (%1 at byte %2).</source>
        <translation>Esto no es una lección: no es JSON (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>This is not a lesson: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Esto no es una lección: no indica &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The lesson has no valid version number.</source>
        <translation>La lección no tiene un número de versión válido.</translation>
    </message>
    <message>
        <source>The lesson is of version %1, made by a newer Nodalux; this one reads lessons up to version %2.</source>
        <translation>La lección es de la versión %1, hecha por un Nodalux más reciente; este lee lecciones hasta la versión %2.</translation>
    </message>
    <message>
        <source>The lesson holds no views.</source>
        <translation>La lección no contiene vistas.</translation>
    </message>
    <message>
        <source>The lesson holds more than %1 views.</source>
        <translation>La lección contiene más de %1 vistas.</translation>
    </message>
    <message>
        <source>This is a folder, not a lesson.</source>
        <translation>Esto es una carpeta, no una lección.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; a lesson is a few kilobytes, so this is not one.</source>
        <translation>El archivo ocupa más de %1 MB; una lección ocupa unos pocos kilobytes, así que esto no lo es.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; no es true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0 and at most %2</source>
        <translation>&quot;%1&quot; no es un número mayor que 0 y como máximo %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2</source>
        <translation>&quot;%1&quot; no es un valor de %2</translation>
    </message>
    <message>
        <source>&quot;orbitals&quot; is not a list</source>
        <translation>&quot;orbitals&quot; no es una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a radial orbital (1s to 6h)</source>
        <translation>&quot;%1&quot; no es un orbital radial (1s a 6h)</translation>
    </message>
    <message>
        <source>a non-text</source>
        <translation>un no-texto</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>its name is longer than %1 characters</source>
        <translation>su nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>View %1 cannot be shown: %2.</source>
        <translation>La vista %1 no se puede mostrar: %2.</translation>
    </message>
    <message>
        <source>&quot;plot&quot; is not &quot;radial&quot;, &quot;angular&quot; or &quot;orbital&quot;</source>
        <translation>&quot;plot&quot; no es &quot;radial&quot;, &quot;angular&quot; ni &quot;orbital&quot;</translation>
    </message>
</context>
<context>
    <name>MeshExport</name>
    <message>
        <source>Export Mesh</source>
        <translation>Exportar malla</translation>
    </message>
    <message>
        <source>There is no surface to export: choose an orbital in Tools &gt; Orbital first.</source>
        <translation>No hay ninguna superficie que exportar: elija antes un orbital en Herramientas &gt; Orbital.</translation>
    </message>
    <message>
        <source>The surface has no size to scale.</source>
        <translation>La superficie no tiene un tamaño que escalar.</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>La malla no se exportó.
%1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>There is no radial curve to export.
Tick an orbital and give a Z* and a radius in the radial function window.</source>
        <translation>No hay ninguna curva radial que exportar.
Marque un orbital e indique un Z* y un radio en la ventana de la función radial.</translation>
    </message>
    <message>
        <source>The data were not exported.
%1</source>
        <translation>Los datos no se exportaron.
%1</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>The plot was not saved.
%1</source>
        <translation>El gráfico no se guardó.
%1</translation>
    </message>
    <message>
        <source>The page of %1 cannot be drawn.</source>
        <translation>No se puede dibujar la página de %1.</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>La impresora</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 did not take the page.</source>
        <translation>%1 no aceptó la página.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The plot was not printed.
%1</source>
        <translation>El gráfico no se imprimió.
%1</translation>
    </message>
    <message>
        <source> Choose the saving size %1 or smaller in Preferences.</source>
        <translation> Elija el tamaño de guardado %1 o menor en Preferencias.</translation>
    </message>
    <message>
        <source>%1 of %2 × %3 pixels cannot be drawn.</source>
        <translation>No se puede dibujar un %1 de %2 × %3 píxeles.</translation>
    </message>
    <message>
        <source>The %1 came out empty.</source>
        <translation>El %1 salió vacío.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>The plot was not exported.
%1</source>
        <translation>El gráfico no se exportó.
%1</translation>
    </message>
    <message>
        <source>The picture was not copied: %1</source>
        <translation>La imagen no se copió: %1</translation>
    </message>
    <message>
        <source>The SVG was not copied: %1</source>
        <translation>El SVG no se copió: %1</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be 1 to %3 pixels.</source>
        <translation>No se puede crear una imagen de %1 × %2 píxeles: cada lado debe tener de 1 a %3 píxeles.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>no hay imagen</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>no se pudo comprimir la imagen</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>PlotCaptions</name>
    <message>
        <source>Radial function</source>
        <translation>Función radial</translation>
    </message>
    <message>
        <source>Probability per radial distance</source>
        <translation>Probabilidad por distancia radial</translation>
    </message>
    <message>
        <source>function squared</source>
        <translation>función al cuadrado</translation>
    </message>
    <message>
        <source>Nodal plane!</source>
        <translation>¡Plano nodal!</translation>
    </message>
    <message>
        <source>constant</source>
        <translation>constante</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>and P(r′ &lt; r):</source>
        <translation>y P(r′ &lt; r):</translation>
    </message>
    <message>
        <source>xy plane, z=0</source>
        <translation>plano xy, z=0</translation>
    </message>
    <message>
        <source>xz plane, y=0</source>
        <translation>plano xz, y=0</translation>
    </message>
    <message>
        <source>yz plane, x=0</source>
        <translation>plano yz, x=0</translation>
    </message>
    <message>
        <source>plane x=y</source>
        <translation>plano x=y</translation>
    </message>
</context>
<context>
    <name>PlotSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 at Z* = %2</source>
        <translation>%1 con Z* = %2</translation>
    </message>
    <message>
        <source>%1 has a node at %2</source>
        <translation>%1 tiene un nodo en %2</translation>
    </message>
    <message>
        <source>%1 has nodes at %2</source>
        <translation>%1 tiene nodos en %2</translation>
    </message>
    <message>
        <source>%1 is most probable at %2, its mean radius is %3</source>
        <translation>%1 es más probable en %2, su radio medio es %3</translation>
    </message>
    <message>
        <source>Radial plot: no orbital is ticked</source>
        <translation>Gráfica radial: ningún orbital marcado</translation>
    </message>
    <message>
        <source>%1, %2 at Z* = %3, r from %4 to %5 Bohr radii</source>
        <translation>%1, %2 con Z* = %3, r de %4 a %5 radios de Bohr</translation>
    </message>
    <message>
        <source>Radial distribution</source>
        <translation>Distribución radial</translation>
    </message>
    <message>
        <source>Radial function</source>
        <translation>Función radial</translation>
    </message>
    <message>
        <source>no orbital</source>
        <translation>ningún orbital</translation>
    </message>
    <message>
        <source>the real atom&apos;s %1 dashed</source>
        <translation>%1 del átomo real a trazos</translation>
    </message>
    <message>
        <source>Angular function: no orbital</source>
        <translation>Función angular: ningún orbital</translation>
    </message>
    <message>
        <source>in the xy plane</source>
        <translation>en el plano xy</translation>
    </message>
    <message>
        <source>in the xz plane</source>
        <translation>en el plano xz</translation>
    </message>
    <message>
        <source>in the yz plane</source>
        <translation>en el plano yz</translation>
    </message>
    <message>
        <source>on the cone 45° above the xy plane</source>
        <translation>en el cono a 45° sobre el plano xy</translation>
    </message>
    <message>
        <source>in the plane bisecting x and y</source>
        <translation>en el plano bisector de x e y</translation>
    </message>
    <message>
        <source>in no plane</source>
        <translation>en ningún plano</translation>
    </message>
    <message>
        <source>Angular function %1 %2, %3, %4</source>
        <translation>Función angular %1 %2, %3, %4</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>lobes coloured by sign</source>
        <translation>lóbulos coloreados según el signo</translation>
    </message>
    <message>
        <source>a nodal plane: the function is zero here</source>
        <translation>un plano nodal: aquí la función es cero</translation>
    </message>
</context>
<context>
    <name>PlotTitle</name>
    <message>
        <source>Radial Function</source>
        <translation>Función radial</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Función angular</translation>
    </message>
    <message>
        <source>Radial Distribution Function</source>
        <translation>Función de distribución radial</translation>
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
        <translation>La versión más reciente es %1.
Está usando la versión %2.

¿Descargar la última versión al escritorio?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Está usando la versión %1,
más reciente que la %2 en línea.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Nodalux is up to date.</source>
        <translation>Está usando la versión %1.

Esta versión de 64 bits de Nodalux está actualizada.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Funcionando ahora en modo oscuro.</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>La conexión a la web falló.
Compruebe la red o abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Hay un problema con el enlace de actualización.
Abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>This copy is updated by your system&apos;s package manager.</source>
        <translation>Esta copia la actualiza el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>Checking the download site for a newer version...</source>
        <translation>Buscando una versión más reciente en el sitio de descarga...</translation>
    </message>
</context>
<context>
    <name>UpdateTrouble</name>
    <message>
        <source>the connection broke off before the version arrived</source>
        <translation>la conexión se cortó antes de que llegara la versión</translation>
    </message>
    <message>
        <source>the connection broke off before the whole archive arrived</source>
        <translation>la conexión se cortó antes de que llegara todo el archivo</translation>
    </message>
    <message>
        <source>the download site has no version file (it answered %1)</source>
        <translation>el sitio de descarga no tiene archivo de versión (respondió %1)</translation>
    </message>
    <message>
        <source>the download site does not have the archive (it answered %1)</source>
        <translation>el sitio de descarga no tiene el archivo comprimido (respondió %1)</translation>
    </message>
    <message>
        <source>the download site refused the request (it answered %1)</source>
        <translation>el sitio de descarga rechazó la petición (respondió %1)</translation>
    </message>
    <message>
        <source>the download site has a problem (it answered %1)</source>
        <translation>el sitio de descarga tiene un problema (respondió %1)</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the version file</source>
        <translation>el sitio de descarga respondió %1 en lugar de enviar el archivo de versión</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the archive</source>
        <translation>el sitio de descarga respondió %1 en lugar de enviar el archivo comprimido</translation>
    </message>
    <message>
        <source>the download site sent the request on to an unencrypted (http) address, which is not followed</source>
        <translation>el sitio de descarga redirigió la petición a una dirección sin cifrar (http), que no se sigue</translation>
    </message>
    <message>
        <source>no secure connection to the download site could be made</source>
        <translation>no se pudo establecer una conexión segura con el sitio de descarga</translation>
    </message>
    <message>
        <source>the connection to the download site failed</source>
        <translation>la conexión con el sitio de descarga falló</translation>
    </message>
    <message>
        <source>Please try again later or use a browser to access link.</source>
        <translation>Inténtelo más tarde o abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>Please check the desktop folder or use a browser to access link.</source>
        <translation>Compruebe la carpeta del escritorio o abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>La descarga falló: %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>the download site sent nothing for %1</source>
        <translation>el sitio de descarga no envió nada durante %1</translation>
    </message>
    <message>
        <source>at %1%</source>
        <translation>al %1 %</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>tras %1</translation>
    </message>
    <message>
        <source>it stopped %1 and nothing more arrived for %2</source>
        <translation>se detuvo %1 y no llegó nada más durante %2</translation>
    </message>
    <message>
        <source>no answer came within %1</source>
        <translation>no llegó ninguna respuesta en %1</translation>
    </message>
    <message>
        <source>The update check failed: %1.</source>
        <translation>La búsqueda de actualizaciones falló: %1.</translation>
    </message>
    <message>
        <source>The update check failed: the version file on the download site is empty.</source>
        <translation>La búsqueda de actualizaciones falló: el archivo de versión del sitio de descarga está vacío.</translation>
    </message>
    <message>
        <source>it cannot be saved in %1: %2</source>
        <translation>no se puede guardar en %1: %2</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>La descarga se canceló.</translation>
    </message>
    <message>
        <source>The archive is on the desktop as %1.</source>
        <translation>El archivo comprimido está en el escritorio como %1.</translation>
    </message>
    <message>
        <source>No program here opens it; please open it with an archive manager.</source>
        <translation>Ningún programa aquí lo abre; ábralo con un gestor de archivos comprimidos.</translation>
    </message>
</context>
<context>
    <name>nodalux::App</name>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>La lección no se abrió.
%1</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Lecciones (*.%1)</translation>
    </message>
    <message>
        <source>Add This View</source>
        <translation>Añadir esta vista</translation>
    </message>
    <message>
        <source>The plot cannot be kept as a view: %1.</source>
        <translation>El gráfico no se puede guardar como vista: %1.</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>The lesson has no views yet: show a plot and choose Lesson &gt; Add This View.</source>
        <translation>La lección aún no tiene vistas: muestre un gráfico y elija Lección &gt; Añadir esta vista.</translation>
    </message>
    <message>
        <source>The lesson was not saved.
%1</source>
        <translation>La lección no se guardó.
%1</translation>
    </message>
</context>
<context>
    <name>nodalux::ChooserWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Guardar gráfico</translation>
    </message>
</context>
<context>
    <name>nodalux::LessonMenu</name>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lección</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>&amp;Abrir lección…</translation>
    </message>
    <message>
        <source>&amp;Save Lesson…</source>
        <translation>&amp;Guardar lección…</translation>
    </message>
    <message>
        <source>&amp;Add This View</source>
        <translation>Añadir esta &amp;vista</translation>
    </message>
    <message>
        <source>&amp;Next View</source>
        <translation>Vista &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous View</source>
        <translation>Vista a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Recent Lessons</source>
        <translation>Lecciones &amp;recientes</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Ninguna lección</translation>
    </message>
    <message>
        <source>View %1 of %2: %3</source>
        <translation>Vista %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>nodalux::OrbitalView</name>
    <message>
        <source>Working…</source>
        <translation>Calculando…</translation>
    </message>
</context>
<context>
    <name>nodalux::RealAtomPanel</name>
    <message>
        <source>Real atom: not converged (%1); nothing is drawn.</source>
        <translation>Átomo real: no convergió (%1); no se dibuja nada.</translation>
    </message>
    <message>
        <source>Real atom: no %1 orbital.</source>
        <translation>Átomo real: no hay orbital %1.</translation>
    </message>
    <message>
        <source>Real atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z from ⟨r⟩ = %3</source>
        <translation>Átomo real (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z según ⟨r⟩ = %3</translation>
    </message>
    <message>
        <source>Real atom</source>
        <translation>Átomo real</translation>
    </message>
    <message>
        <source>Draw the self-consistent orbitals of the real atom, dashed</source>
        <translation>Dibujar a trazos los orbitales autoconsistentes del átomo real</translation>
    </message>
    <message>
        <source> (excited)</source>
        <translation> (excitado)</translation>
    </message>
    <message>
        <source>Real atom (SCF): solving…</source>
        <translation>Átomo real (SCF): calculando…</translation>
    </message>
    <message>
        <source>Solving the real atom…</source>
        <translation>Calculando el átomo real…</translation>
    </message>
</context>
<context>
    <name>nodalux::Window1</name>
    <message>
        <source>Please select at least one orbital in the radial function window.</source>
        <translation>Seleccione al menos un orbital en la ventana de la función radial.</translation>
    </message>
    <message>
        <source>The maximum radius must be a positive number.</source>
        <translation>El radio máximo debe ser un número positivo.</translation>
    </message>
    <message>
        <source>Orbital surface</source>
        <translation>Superficie del orbital</translation>
    </message>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation>La vista 3-D necesita OpenGL, que esta pantalla no ofrece.</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowAngchoice</name>
    <message>
        <source>xy plane</source>
        <translation>plano xy</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>plano xz</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>plano yz</translation>
    </message>
    <message>
        <source>fixed z above xy plane</source>
        <translation>z fija sobre el plano xy</translation>
    </message>
    <message>
        <source>plane bisecting x and y</source>
        <translation>plano bisector de x e y</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Función angular</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitales</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Edición en vivo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Nodalux
by its authors</source>
        <translation>Nodalux
por sus autores</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Está usando la versión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Descargando al escritorio...
Esta ventana se cerrará al terminar.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowIntro</name>
    <message>
        <source>Wave Functions
for Hydrogen-Like
Atomic Orbitals</source>
        <translation>Funciones de onda
de orbitales atómicos
hidrogenoides</translation>
    </message>
    <message>
        <source>Which part?</source>
        <translation>¿Qué parte?</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(teclado = Intro)</translation>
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
        <translation>Función angular</translation>
    </message>
    <message>
        <source>Z* =</source>
        <translation>Z* =</translation>
    </message>
    <message>
        <source>Encloses</source>
        <translation>Encierra</translation>
    </message>
    <message>
        <source>surface</source>
        <translation>superficie</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>corte</translation>
    </message>
    <message>
        <source>both</source>
        <translation>ambos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>xy plane</source>
        <translation>plano xy</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>plano xz</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>plano yz</translation>
    </message>
    <message>
        <source>plane x = y</source>
        <translation>plano x = y</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Edición en vivo</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Bohr radii</source>
        <translation>radios de Bohr</translation>
    </message>
    <message>
        <source>The largest side of an exported mesh, or its size in Bohr radii</source>
        <translation>El lado mayor de una malla exportada, o su tamaño en radios de Bohr</translation>
    </message>
    <message>
        <source>Export Mesh…</source>
        <translation>Exportar malla…</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>default</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamaño de ventana</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Tamaño guardado × tamaño de ventana</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Imprimir fecha y hora</translation>
    </message>
    <message>
        <source>Live
Edit</source>
        <translation>Edición
en vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásicos</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Para daltónicos</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Estilos de línea</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowProbabilities</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export Data…</source>
        <translation>Exportar datos…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Probability Table</source>
        <translation>Tabla de probabilidades</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodos</translation>
    </message>
    <message>
        <source>r max</source>
        <translation>r máx</translation>
    </message>
    <message>
        <source>&lt;r&gt;</source>
        <translation>&lt;r&gt;</translation>
    </message>
    <message>
        <source>P inside first node</source>
        <translation>P dentro del primer nodo</translation>
    </message>
    <message>
        <source>P inside r max</source>
        <translation>P dentro de r máx</translation>
    </message>
    <message>
        <source>P inside &lt;r&gt;</source>
        <translation>P dentro de &lt;r&gt;</translation>
    </message>
    <message>
        <source>r for 50 %</source>
        <translation>r para 50 %</translation>
    </message>
    <message>
        <source>r for 90 %</source>
        <translation>r para 90 %</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowRadchoice</name>
    <message>
        <source>Numbers apply to every ticked orbital; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Los números valen para cada orbital marcado; 4s=2.2 da a 4s un Z* propio.</translation>
    </message>
    <message>
        <source>Radial Function</source>
        <translation>Función radial</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Carga nuclear efectiva, Z*</translation>
    </message>
    <message>
        <source>Separate multiple Z* values with commas. Line thickness will vary.</source>
        <translation>Separe varios valores de Z* con comas. El grosor de línea variará.</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitales</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Edición en vivo</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Radio de Bohr máximo</translation>
    </message>
    <message>
        <source>Show +/- r</source>
        <translation>Mostrar +/- r</translation>
    </message>
    <message>
        <source>Not understood, so not drawn: %1.
%2</source>
        <translation>No entendido, así que no se dibuja: %1.
%2</translation>
    </message>
    <message>
        <source>Show radial distribution function, R^2 r^2, not R</source>
        <translation>Mostrar la función de distribución radial R^2 r^2, no R</translation>
    </message>
    <message>
        <source>Distances measured in units of</source>
        <translation>Distancias medidas en unidades de</translation>
    </message>
    <message>
        <source>Bohr radii, a</source>
        <translation>radios de Bohr, a</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowSlater</name>
    <message>
        <source>Z* from Slater&apos;s Rules</source>
        <translation>Z* según las reglas de Slater</translation>
    </message>
    <message>
        <source>Element: symbol or name</source>
        <translation>Elemento: símbolo o nombre (inglés)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Plot this orbital alone, at this Z*</source>
        <translation>Dibujar solo este orbital, con este Z*</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add this orbital at this Z* to the plot</source>
        <translation>Añadir este orbital con este Z* al gráfico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Slater&apos;s groups</source>
        <translation>Grupos de Slater</translation>
    </message>
    <message>
        <source>Shielding S</source>
        <translation>Apantallamiento S</translation>
    </message>
    <message>
        <source>No element by that name.</source>
        <translation>Ningún elemento con ese nombre.</translation>
    </message>
    <message>
        <source>%1%2 (empty)</source>
        <translation>%1%2 (vacío)</translation>
    </message>
    <message>
        <source>
Excited: the %1%2 electron moved to %3%4</source>
        <translation>
Excitado: el electrón %1%2 pasa a %3%4</translation>
    </message>
</context>
</TS>
