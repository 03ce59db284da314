<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutText</name>
    <message>
        <source>The Schroedinger equation can be factored into a
radial part and an angular part when the equation
is expressed in polar coordinates:</source>
        <translation>Em coordenadas polares, a equação de Schrödinger
se separa em uma parte radial e uma
parte angular:</translation>
    </message>
    <message>
        <source>This program separately plots the radial part, R(r),
that determines the orbital size and the angular
part, %1, that determines the orbital shape.</source>
        <translation>Este programa traça separadamente a parte radial
R(r), que determina o tamanho do orbital, e a
parte angular %1, que determina sua forma.</translation>
    </message>
    <message>
        <source>To save the picture use the Save Plot button or
use menu File/Save Plot or CTRL-S.</source>
        <translation>Para salvar a imagem use o botão &quot;Salvar&quot;,
o menu Arquivo/Salvar gráfico ou Ctrl+S.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> modo escuro</translation>
    </message>
    <message>
        <source>Nodalux, wave functions of hydrogen-like atoms</source>
        <translation>Nodalux, funções de onda de átomos hidrogenoides</translation>
    </message>
    <message>
        <source>Version %1 (64 bit) HiDPI%2.</source>
        <translation>Versão %1 (64 bits) HiDPI%2.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Carga nuclear efetiva, Z*</translation>
    </message>
    <message>
        <source>Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>Vários valores separados por vírgulas desenham cada orbital marcado com cada um; 4s=2.2 dá a 4s seu próprio Z*.</translation>
    </message>
    <message>
        <source>Unticks every orbital.</source>
        <translation>Desmarca todos os orbitais.</translation>
    </message>
    <message>
        <source>Orbital %1</source>
        <translation>Orbital %1</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Raio de Bohr máximo</translation>
    </message>
    <message>
        <source>The largest distance r plotted, in Bohr radii.</source>
        <translation>A maior distância r representada, em raios de Bohr.</translation>
    </message>
    <message>
        <source>Show radial distribution function, R² r², not R</source>
        <translation>Mostrar a função de distribuição radial R² r², não R</translation>
    </message>
    <message>
        <source>Ticked: the probability per radial distance, R² r². Not ticked: R itself.</source>
        <translation>Marcado: a probabilidade por distância radial, R² r². Desmarcado: a própria R.</translation>
    </message>
    <message>
        <source>r runs from minus to plus the maximum radius.</source>
        <translation>r vai de menos a mais o raio máximo.</translation>
    </message>
    <message>
        <source>Switches to the angular plot.</source>
        <translation>Muda para o gráfico angular.</translation>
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
        <translation>z fixo acima do plano xy, θ=45°</translation>
    </message>
    <message>
        <source>plane bisecting x and y, φ=45°</source>
        <translation>plano bissetor de x e y, φ=45°</translation>
    </message>
    <message>
        <source>Plots the square of the angular function.</source>
        <translation>Desenha o quadrado da função angular.</translation>
    </message>
    <message>
        <source>Switches to the radial plot.</source>
        <translation>Muda para o gráfico radial.</translation>
    </message>
    <message>
        <source>Line thickness %1</source>
        <translation>Espessura da linha %1</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Tamanho da fonte %1</translation>
    </message>
    <message>
        <source>Saving size %1 times window size</source>
        <translation>Tamanho ao salvar: %1 vezes o da janela</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>The classic colours, or colours that readers with colour blindness tell apart.</source>
        <translation>As cores clássicas, ou cores que também pessoas daltônicas distinguem.</translation>
    </message>
    <message>
        <source>Each orbital&apos;s curve in a dash pattern of its own, for printing in black and white.</source>
        <translation>A curva de cada orbital com seu próprio padrão de traços, para impressão em preto e branco.</translation>
    </message>
    <message>
        <source>Printed and saved plots carry the date and time.</source>
        <translation>Os gráficos impressos e salvos levam a data e a hora.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>An element&apos;s symbol or name; the list below shows the matching elements.</source>
        <translation>Símbolo ou nome de um elemento; a lista abaixo mostra os elementos correspondentes.</translation>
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
        <translation>O orbital cujo Z* as regras de Slater calculam.</translation>
    </message>
    <message>
        <source>Subshells of the real atom</source>
        <translation>Subcamadas do átomo real</translation>
    </message>
    <message>
        <source>Ticked subshells are drawn dashed, from the self-consistent atom.</source>
        <translation>As subcamadas marcadas são desenhadas tracejadas, a partir do átomo autoconsistente.</translation>
    </message>
    <message>
        <source>Principal quantum number n</source>
        <translation>Número quântico principal n</translation>
    </message>
    <message>
        <source>Enclosed probability</source>
        <translation>Probabilidade englobada</translation>
    </message>
    <message>
        <source>The surface encloses this share of the probability.</source>
        <translation>A superfície engloba esta parte da probabilidade.</translation>
    </message>
    <message>
        <source>Mesh size</source>
        <translation>Tamanho da malha</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Tabela de probabilidades</translation>
    </message>
    <message>
        <source>Download site</source>
        <translation>Site de download</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Downloads the newer version to the desktop.</source>
        <translation>Baixa a versão mais nova para a área de trabalho.</translation>
    </message>
    <message>
        <source>Opens the radial plot.</source>
        <translation>Abre o gráfico radial.</translation>
    </message>
    <message>
        <source>Opens the angular plot.</source>
        <translation>Abre o gráfico angular.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Encerra o programa.</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The plot follows every change in the choosers.</source>
        <translation>O gráfico acompanha cada mudança nas janelas de seleção.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>&amp;Salvar gráfico</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>&amp;Verificar atualizações...</translation>
    </message>
    <message>
        <source>A&amp;bout this program</source>
        <translation>S&amp;obre este programa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;air</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Z* from Slater&apos;s Rules...</source>
        <translation>&amp;Z* pelas regras de Slater...</translation>
    </message>
    <message>
        <source>Radial &amp;Landmarks</source>
        <translation>Marcos &amp;radiais</translation>
    </message>
    <message>
        <source>&amp;Probability Table</source>
        <translation>&amp;Tabela de probabilidades</translation>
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
        <translation>&amp;Exportar dados…</translation>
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
        <translation>Exportar &amp;malha…</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The file ends too soon: it has been cut short.</source>
        <translation>O arquivo termina cedo demais: ele foi cortado.</translation>
    </message>
    <message>
        <source>This is not a lesson: it is not JSON (%1 at byte %2).</source>
        <translation>Isto não é uma lição: não é JSON (%1 no byte %2).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>This is not a lesson: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Isto não é uma lição: não indica &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The lesson has no valid version number.</source>
        <translation>A lição não tem um número de versão válido.</translation>
    </message>
    <message>
        <source>The lesson is of version %1, made by a newer Nodalux; this one reads lessons up to version %2.</source>
        <translation>A lição é da versão %1, feita por um Nodalux mais recente; este lê lições até a versão %2.</translation>
    </message>
    <message>
        <source>The lesson holds no views.</source>
        <translation>A lição não contém vistas.</translation>
    </message>
    <message>
        <source>The lesson holds more than %1 views.</source>
        <translation>A lição contém mais de %1 vistas.</translation>
    </message>
    <message>
        <source>This is a folder, not a lesson.</source>
        <translation>Isto é uma pasta, não uma lição.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>O arquivo não pode ser lido: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; a lesson is a few kilobytes, so this is not one.</source>
        <translation>O arquivo tem mais de %1 MB; uma lição tem poucos kilobytes, então isto não é uma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; não é um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; não é um texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; não é true nem false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0 and at most %2</source>
        <translation>&quot;%1&quot; não é um número maior que 0 e no máximo %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2</source>
        <translation>&quot;%1&quot; não é um valor de %2</translation>
    </message>
    <message>
        <source>&quot;orbitals&quot; is not a list</source>
        <translation>&quot;orbitals&quot; não é uma lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a radial orbital (1s to 6h)</source>
        <translation>&quot;%1&quot; não é um orbital radial (1s a 6h)</translation>
    </message>
    <message>
        <source>a non-text</source>
        <translation>um não-texto</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>não é um objeto</translation>
    </message>
    <message>
        <source>its name is longer than %1 characters</source>
        <translation>seu nome tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>View %1 cannot be shown: %2.</source>
        <translation>A vista %1 não pode ser mostrada: %2.</translation>
    </message>
    <message>
        <source>&quot;plot&quot; is not &quot;radial&quot;, &quot;angular&quot; or &quot;orbital&quot;</source>
        <translation>&quot;plot&quot; não é &quot;radial&quot;, &quot;angular&quot; nem &quot;orbital&quot;</translation>
    </message>
</context>
<context>
    <name>MeshExport</name>
    <message>
        <source>Export Mesh</source>
        <translation>Exportar malha</translation>
    </message>
    <message>
        <source>There is no surface to export: choose an orbital in Tools &gt; Orbital first.</source>
        <translation>Não há superfície para exportar: escolha antes um orbital em Ferramentas &gt; Orbital.</translation>
    </message>
    <message>
        <source>The surface has no size to scale.</source>
        <translation>A superfície não tem tamanho para escalar.</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>A malha não foi exportada.
%1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Export Data</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>There is no radial curve to export.
Tick an orbital and give a Z* and a radius in the radial function window.</source>
        <translation>Não há curva radial para exportar.
Marque um orbital e informe um Z* e um raio na janela da função radial.</translation>
    </message>
    <message>
        <source>The data were not exported.
%1</source>
        <translation>Os dados não foram exportados.
%1</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>The plot was not saved.
%1</source>
        <translation>O gráfico não foi salvo.
%1</translation>
    </message>
    <message>
        <source>The page of %1 cannot be drawn.</source>
        <translation>A página de %1 não pode ser desenhada.</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>A impressora</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 não pôde ser aberto.</translation>
    </message>
    <message>
        <source>%1 did not take the page.</source>
        <translation>%1 não aceitou a página.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The plot was not printed.
%1</source>
        <translation>O gráfico não foi impresso.
%1</translation>
    </message>
    <message>
        <source> Choose the saving size %1 or smaller in Preferences.</source>
        <translation> Escolha o tamanho de gravação %1 ou menor em Preferências.</translation>
    </message>
    <message>
        <source>%1 of %2 × %3 pixels cannot be drawn.</source>
        <translation>Um %1 de %2 × %3 pixels não pode ser desenhado.</translation>
    </message>
    <message>
        <source>The %1 came out empty.</source>
        <translation>O %1 saiu vazio.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>The plot was not exported.
%1</source>
        <translation>O gráfico não foi exportado.
%1</translation>
    </message>
    <message>
        <source>The picture was not copied: %1</source>
        <translation>A imagem não foi copiada: %1</translation>
    </message>
    <message>
        <source>The SVG was not copied: %1</source>
        <translation>O SVG não foi copiado: %1</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be 1 to %3 pixels.</source>
        <translation>Não é possível criar uma imagem de %1 × %2 pixels: cada lado deve ter de 1 a %3 pixels.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>Não há memória suficiente para uma imagem de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>não há imagem</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>não foi possível compactar a imagem</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 não pode ser gravado: %2</translation>
    </message>
</context>
<context>
    <name>PlotCaptions</name>
    <message>
        <source>Radial function</source>
        <translation>Função radial</translation>
    </message>
    <message>
        <source>Probability per radial distance</source>
        <translation>Probabilidade por distância radial</translation>
    </message>
    <message>
        <source>function squared</source>
        <translation>função ao quadrado</translation>
    </message>
    <message>
        <source>Nodal plane!</source>
        <translation>Plano nodal!</translation>
    </message>
    <message>
        <source>constant</source>
        <translation>constante</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nós</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>and P(r′ &lt; r):</source>
        <translation>e P(r′ &lt; r):</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 at Z* = %2</source>
        <translation>%1 com Z* = %2</translation>
    </message>
    <message>
        <source>%1 has a node at %2</source>
        <translation>%1 tem um nó em %2</translation>
    </message>
    <message>
        <source>%1 has nodes at %2</source>
        <translation>%1 tem nós em %2</translation>
    </message>
    <message>
        <source>%1 is most probable at %2, its mean radius is %3</source>
        <translation>%1 é mais provável em %2, seu raio médio é %3</translation>
    </message>
    <message>
        <source>Radial plot: no orbital is ticked</source>
        <translation>Gráfico radial: nenhum orbital marcado</translation>
    </message>
    <message>
        <source>%1, %2 at Z* = %3, r from %4 to %5 Bohr radii</source>
        <translation>%1, %2 com Z* = %3, r de %4 a %5 raios de Bohr</translation>
    </message>
    <message>
        <source>Radial distribution</source>
        <translation>Distribuição radial</translation>
    </message>
    <message>
        <source>Radial function</source>
        <translation>Função radial</translation>
    </message>
    <message>
        <source>no orbital</source>
        <translation>nenhum orbital</translation>
    </message>
    <message>
        <source>the real atom&apos;s %1 dashed</source>
        <translation>%1 do átomo real tracejado</translation>
    </message>
    <message>
        <source>Angular function: no orbital</source>
        <translation>Função angular: nenhum orbital</translation>
    </message>
    <message>
        <source>in the xy plane</source>
        <translation>no plano xy</translation>
    </message>
    <message>
        <source>in the xz plane</source>
        <translation>no plano xz</translation>
    </message>
    <message>
        <source>in the yz plane</source>
        <translation>no plano yz</translation>
    </message>
    <message>
        <source>on the cone 45° above the xy plane</source>
        <translation>no cone a 45° acima do plano xy</translation>
    </message>
    <message>
        <source>in the plane bisecting x and y</source>
        <translation>no plano bissetor de x e y</translation>
    </message>
    <message>
        <source>in no plane</source>
        <translation>em nenhum plano</translation>
    </message>
    <message>
        <source>Angular function %1 %2, %3, %4</source>
        <translation>Função angular %1 %2, %3, %4</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>ao quadrado</translation>
    </message>
    <message>
        <source>lobes coloured by sign</source>
        <translation>lobos coloridos conforme o sinal</translation>
    </message>
    <message>
        <source>a nodal plane: the function is zero here</source>
        <translation>um plano nodal: aqui a função é zero</translation>
    </message>
</context>
<context>
    <name>PlotTitle</name>
    <message>
        <source>Radial Function</source>
        <translation>Função radial</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Função angular</translation>
    </message>
    <message>
        <source>Radial Distribution Function</source>
        <translation>Função de distribuição radial</translation>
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
        <translation>A versão mais recente é %1.
Você está usando a versão %2.

Baixar a versão mais recente para a área de trabalho?</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>Você está usando a versão %1,
mais recente que a %2 on-line.</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Nodalux is up to date.</source>
        <translation>Você está usando a versão %1.

Esta versão de 64 bits do Nodalux está atualizada.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Executando agora no modo escuro.</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>A conexão com a web falhou.
Verifique a rede ou abra o link em um navegador.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>Há um problema com o link de atualização.
Abra o link em um navegador.</translation>
    </message>
    <message>
        <source>This copy is updated by your system&apos;s package manager.</source>
        <translation>Esta cópia é atualizada pelo gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>Checking the download site for a newer version...</source>
        <translation>Procurando uma versão mais recente no site de download...</translation>
    </message>
</context>
<context>
    <name>UpdateTrouble</name>
    <message>
        <source>the connection broke off before the version arrived</source>
        <translation>a conexão caiu antes de a versão chegar</translation>
    </message>
    <message>
        <source>the connection broke off before the whole archive arrived</source>
        <translation>a conexão caiu antes de o arquivo compactado chegar inteiro</translation>
    </message>
    <message>
        <source>the download site has no version file (it answered %1)</source>
        <translation>o site de download não tem arquivo de versão (respondeu %1)</translation>
    </message>
    <message>
        <source>the download site does not have the archive (it answered %1)</source>
        <translation>o site de download não tem o arquivo compactado (respondeu %1)</translation>
    </message>
    <message>
        <source>the download site refused the request (it answered %1)</source>
        <translation>o site de download recusou a solicitação (respondeu %1)</translation>
    </message>
    <message>
        <source>the download site has a problem (it answered %1)</source>
        <translation>o site de download tem um problema (respondeu %1)</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the version file</source>
        <translation>o site de download respondeu %1 em vez de enviar o arquivo de versão</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the archive</source>
        <translation>o site de download respondeu %1 em vez de enviar o arquivo compactado</translation>
    </message>
    <message>
        <source>the download site sent the request on to an unencrypted (http) address, which is not followed</source>
        <translation>o site de download redirecionou a solicitação para um endereço não criptografado (http), que não é seguido</translation>
    </message>
    <message>
        <source>no secure connection to the download site could be made</source>
        <translation>não foi possível estabelecer uma conexão segura com o site de download</translation>
    </message>
    <message>
        <source>the connection to the download site failed</source>
        <translation>a conexão com o site de download falhou</translation>
    </message>
    <message>
        <source>Please try again later or use a browser to access link.</source>
        <translation>Tente novamente mais tarde ou abra o link em um navegador.</translation>
    </message>
    <message>
        <source>Please check the desktop folder or use a browser to access link.</source>
        <translation>Verifique a pasta da área de trabalho ou abra o link em um navegador.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Abra o link em um navegador.</translation>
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
        <translation>O download falhou: %1.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nada foi salvo.</translation>
    </message>
    <message>
        <source>the download site sent nothing for %1</source>
        <translation>o site de download não enviou nada por %1</translation>
    </message>
    <message>
        <source>at %1%</source>
        <translation>em %1%</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>após %1</translation>
    </message>
    <message>
        <source>it stopped %1 and nothing more arrived for %2</source>
        <translation>ele parou %1 e nada mais chegou por %2</translation>
    </message>
    <message>
        <source>no answer came within %1</source>
        <translation>nenhuma resposta chegou em %1</translation>
    </message>
    <message>
        <source>The update check failed: %1.</source>
        <translation>A verificação de atualizações falhou: %1.</translation>
    </message>
    <message>
        <source>The update check failed: the version file on the download site is empty.</source>
        <translation>A verificação de atualizações falhou: o arquivo de versão no site de download está vazio.</translation>
    </message>
    <message>
        <source>it cannot be saved in %1: %2</source>
        <translation>ele não pode ser salvo em %1: %2</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>O download foi cancelado.</translation>
    </message>
    <message>
        <source>The archive is on the desktop as %1.</source>
        <translation>O arquivo compactado está na área de trabalho como %1.</translation>
    </message>
    <message>
        <source>No program here opens it; please open it with an archive manager.</source>
        <translation>Nenhum programa aqui o abre; abra-o com um gerenciador de arquivos compactados.</translation>
    </message>
</context>
<context>
    <name>nodalux::App</name>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lição</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>A lição não foi aberta.
%1</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Lições (*.%1)</translation>
    </message>
    <message>
        <source>Add This View</source>
        <translation>Adicionar esta vista</translation>
    </message>
    <message>
        <source>The plot cannot be kept as a view: %1.</source>
        <translation>O gráfico não pode ser guardado como vista: %1.</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Salvar lição</translation>
    </message>
    <message>
        <source>The lesson has no views yet: show a plot and choose Lesson &gt; Add This View.</source>
        <translation>A lição ainda não tem vistas: mostre um gráfico e escolha Lição &gt; Adicionar esta vista.</translation>
    </message>
    <message>
        <source>The lesson was not saved.
%1</source>
        <translation>A lição não foi salva.
%1</translation>
    </message>
</context>
<context>
    <name>nodalux::ChooserWindow</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Salvar gráfico</translation>
    </message>
</context>
<context>
    <name>nodalux::LessonMenu</name>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lição</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>&amp;Abrir lição…</translation>
    </message>
    <message>
        <source>&amp;Save Lesson…</source>
        <translation>&amp;Salvar lição…</translation>
    </message>
    <message>
        <source>&amp;Add This View</source>
        <translation>Adicionar esta &amp;vista</translation>
    </message>
    <message>
        <source>&amp;Next View</source>
        <translation>&amp;Próxima vista</translation>
    </message>
    <message>
        <source>&amp;Previous View</source>
        <translation>Vista a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Recent Lessons</source>
        <translation>Lições &amp;recentes</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Nenhuma lição</translation>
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
        <translation>Átomo real: não convergiu (%1); nada é desenhado.</translation>
    </message>
    <message>
        <source>Real atom: no %1 orbital.</source>
        <translation>Átomo real: não há orbital %1.</translation>
    </message>
    <message>
        <source>Real atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z from ⟨r⟩ = %3</source>
        <translation>Átomo real (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z pelo ⟨r⟩ = %3</translation>
    </message>
    <message>
        <source>Real atom</source>
        <translation>Átomo real</translation>
    </message>
    <message>
        <source>Draw the self-consistent orbitals of the real atom, dashed</source>
        <translation>Desenhar tracejados os orbitais autoconsistentes do átomo real</translation>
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
        <translation>Calculando o átomo real…</translation>
    </message>
</context>
<context>
    <name>nodalux::Window1</name>
    <message>
        <source>Please select at least one orbital in the radial function window.</source>
        <translation>Selecione pelo menos um orbital na janela da função radial.</translation>
    </message>
    <message>
        <source>The maximum radius must be a positive number.</source>
        <translation>O raio máximo deve ser um número positivo.</translation>
    </message>
    <message>
        <source>Orbital surface</source>
        <translation>Superfície do orbital</translation>
    </message>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation>A vista 3-D precisa de OpenGL, que esta tela não oferece.</translation>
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
        <translation>z fixo acima do plano xy</translation>
    </message>
    <message>
        <source>plane bisecting x and y</source>
        <translation>plano bissetor de x e y</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>Função angular</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>ao quadrado</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitais</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Edição ao vivo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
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
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Nodalux
by its authors</source>
        <translation>Nodalux
por seus autores</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Você está usando a versão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>Baixando para a área de trabalho...
Esta janela fecha ao terminar.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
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
        <translation>Funções de onda
de orbitais atômicos
hidrogenoides</translation>
    </message>
    <message>
        <source>Which part?</source>
        <translation>Qual parte?</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(teclado = Enter)</translation>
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
        <translation>Função angular</translation>
    </message>
    <message>
        <source>Z* =</source>
        <translation>Z* =</translation>
    </message>
    <message>
        <source>Encloses</source>
        <translation>Engloba</translation>
    </message>
    <message>
        <source>surface</source>
        <translation>superfície</translation>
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
        <translation>Edição ao vivo</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malha</translation>
    </message>
    <message>
        <source>Bohr radii</source>
        <translation>raios de Bohr</translation>
    </message>
    <message>
        <source>The largest side of an exported mesh, or its size in Bohr radii</source>
        <translation>O maior lado de uma malha exportada, ou seu tamanho em raios de Bohr</translation>
    </message>
    <message>
        <source>Export Mesh…</source>
        <translation>Exportar malha…</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>Tamanho salvo × tamanho da janela</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>Imprimir data e hora</translation>
    </message>
    <message>
        <source>Live
Edit</source>
        <translation>Edição
ao vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássicas</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Para daltônicos</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Estilos de linha</translation>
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
        <translation>Exportar dados…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Probability Table</source>
        <translation>Tabela de probabilidades</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nós</translation>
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
        <translation>P dentro do primeiro nó</translation>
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
        <translation>Os números valem para cada orbital marcado; 4s=2.2 dá ao 4s um Z* próprio.</translation>
    </message>
    <message>
        <source>Radial Function</source>
        <translation>Função radial</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>Carga nuclear efetiva, Z*</translation>
    </message>
    <message>
        <source>Separate multiple Z* values with commas. Line thickness will vary.</source>
        <translation>Separe vários valores de Z* com vírgulas. A espessura da linha varia.</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitais</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>Edição ao vivo</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>Raio de Bohr máximo</translation>
    </message>
    <message>
        <source>Show +/- r</source>
        <translation>Mostrar +/- r</translation>
    </message>
    <message>
        <source>Not understood, so not drawn: %1.
%2</source>
        <translation>Não entendido, por isso não desenhado: %1.
%2</translation>
    </message>
    <message>
        <source>Show radial distribution function, R^2 r^2, not R</source>
        <translation>Mostrar a função de distribuição radial R^2 r^2, não R</translation>
    </message>
    <message>
        <source>Distances measured in units of</source>
        <translation>Distâncias medidas em unidades de</translation>
    </message>
    <message>
        <source>Bohr radii, a</source>
        <translation>raios de Bohr, a</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowSlater</name>
    <message>
        <source>Z* from Slater&apos;s Rules</source>
        <translation>Z* pelas regras de Slater</translation>
    </message>
    <message>
        <source>Element: symbol or name</source>
        <translation>Elemento: símbolo ou nome (inglês)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Plot this orbital alone, at this Z*</source>
        <translation>Desenhar só este orbital, com este Z*</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add this orbital at this Z* to the plot</source>
        <translation>Adicionar este orbital com este Z* ao gráfico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>Orbital</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Slater&apos;s groups</source>
        <translation>Grupos de Slater</translation>
    </message>
    <message>
        <source>Shielding S</source>
        <translation>Blindagem S</translation>
    </message>
    <message>
        <source>No element by that name.</source>
        <translation>Nenhum elemento com esse nome.</translation>
    </message>
    <message>
        <source>%1%2 (empty)</source>
        <translation>%1%2 (vazio)</translation>
    </message>
    <message>
        <source>
Excited: the %1%2 electron moved to %3%4</source>
        <translation>
Excitado: o elétron %1%2 passa para %3%4</translation>
    </message>
</context>
</TS>
