<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutText</name>
    <message>
        <source>The Schroedinger equation can be factored into a
radial part and an angular part when the equation
is expressed in polar coordinates:</source>
        <translation>在极坐标中，薛定谔方程可以分解为
径向部分和角向部分：</translation>
    </message>
    <message>
        <source>This program separately plots the radial part, R(r),
that determines the orbital size and the angular
part, %1, that determines the orbital shape.</source>
        <translation>本程序分别绘制决定轨道大小的径向部分 R(r)
和决定轨道形状的角向部分 %1。</translation>
    </message>
    <message>
        <source>To save the picture use the Save Plot button or
use menu File/Save Plot or CTRL-S.</source>
        <translation>保存图片请使用“保存图形”按钮、
菜单“文件/保存图形”或 Ctrl+S。</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation>，深色模式</translation>
    </message>
    <message>
        <source>Nodalux, wave functions of hydrogen-like atoms</source>
        <translation>Nodalux：类氢原子的波函数</translation>
    </message>
    <message>
        <source>Version %1 (64 bit) HiDPI%2.</source>
        <translation>版本 %1（64 位）HiDPI%2。</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>有效核电荷 Z*</translation>
    </message>
    <message>
        <source>Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>用逗号分隔的多个值会为每个勾选的轨道逐一绘制；4s=2.2 给 4s 单独的 Z*。</translation>
    </message>
    <message>
        <source>Unticks every orbital.</source>
        <translation>取消勾选所有轨道。</translation>
    </message>
    <message>
        <source>Orbital %1</source>
        <translation>轨道 %1</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>最大玻尔半径</translation>
    </message>
    <message>
        <source>The largest distance r plotted, in Bohr radii.</source>
        <translation>绘制的最大距离 r，以玻尔半径为单位。</translation>
    </message>
    <message>
        <source>Show radial distribution function, R² r², not R</source>
        <translation>显示径向分布函数 R² r²，而非 R</translation>
    </message>
    <message>
        <source>Ticked: the probability per radial distance, R² r². Not ticked: R itself.</source>
        <translation>勾选：单位径向距离的概率 R² r²。不勾选：R 本身。</translation>
    </message>
    <message>
        <source>r runs from minus to plus the maximum radius.</source>
        <translation>r 从负的最大半径延伸到正的最大半径。</translation>
    </message>
    <message>
        <source>Switches to the angular plot.</source>
        <translation>切换到角向图。</translation>
    </message>
    <message>
        <source>xy plane, θ=90°</source>
        <translation>xy 平面，θ=90°</translation>
    </message>
    <message>
        <source>xz plane, φ=0°</source>
        <translation>xz 平面，φ=0°</translation>
    </message>
    <message>
        <source>yz plane, φ=90°</source>
        <translation>yz 平面，φ=90°</translation>
    </message>
    <message>
        <source>fixed z above xy plane, θ=45°</source>
        <translation>xy 平面上方固定 z，θ=45°</translation>
    </message>
    <message>
        <source>plane bisecting x and y, φ=45°</source>
        <translation>x 与 y 的角平分面，φ=45°</translation>
    </message>
    <message>
        <source>Plots the square of the angular function.</source>
        <translation>绘制角向函数的平方。</translation>
    </message>
    <message>
        <source>Switches to the radial plot.</source>
        <translation>切换到径向图。</translation>
    </message>
    <message>
        <source>Line thickness %1</source>
        <translation>线宽 %1</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>字号 %1</translation>
    </message>
    <message>
        <source>Saving size %1 times window size</source>
        <translation>保存尺寸：窗口大小的 %1 倍</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>The classic colours, or colours that readers with colour blindness tell apart.</source>
        <translation>经典颜色，或色盲读者也能分辨的颜色。</translation>
    </message>
    <message>
        <source>Each orbital&apos;s curve in a dash pattern of its own, for printing in black and white.</source>
        <translation>每条轨道曲线使用各自的虚线样式，便于黑白打印。</translation>
    </message>
    <message>
        <source>Printed and saved plots carry the date and time.</source>
        <translation>打印和保存的图带有日期和时间。</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>An element&apos;s symbol or name; the list below shows the matching elements.</source>
        <translation>元素符号或名称；下方列表显示匹配的元素。</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>元素列表</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>The orbital whose Z* Slater&apos;s rules work out.</source>
        <translation>由斯莱特规则计算 Z* 的轨道。</translation>
    </message>
    <message>
        <source>Subshells of the real atom</source>
        <translation>真实原子的亚层</translation>
    </message>
    <message>
        <source>Ticked subshells are drawn dashed, from the self-consistent atom.</source>
        <translation>勾选的亚层按自洽原子以虚线绘制。</translation>
    </message>
    <message>
        <source>Principal quantum number n</source>
        <translation>主量子数 n</translation>
    </message>
    <message>
        <source>Enclosed probability</source>
        <translation>包含的概率</translation>
    </message>
    <message>
        <source>The surface encloses this share of the probability.</source>
        <translation>该曲面包含这一比例的概率。</translation>
    </message>
    <message>
        <source>Mesh size</source>
        <translation>网格尺寸</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>概率表</translation>
    </message>
    <message>
        <source>Download site</source>
        <translation>下载网站</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Downloads the newer version to the desktop.</source>
        <translation>将较新版本下载到桌面。</translation>
    </message>
    <message>
        <source>Opens the radial plot.</source>
        <translation>打开径向图。</translation>
    </message>
    <message>
        <source>Opens the angular plot.</source>
        <translation>打开角向图。</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>退出程序。</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>图</translation>
    </message>
    <message>
        <source>The plot follows every change in the choosers.</source>
        <translation>图会随选择窗口中的每次更改而更新。</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>径向(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>角向(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save Plot</source>
        <translation>保存图形(&amp;S)</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>首选项(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>检查更新(&amp;C)...</translation>
    </message>
    <message>
        <source>A&amp;bout this program</source>
        <translation>关于本程序(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Z* from Slater&apos;s Rules...</source>
        <translation>按斯莱特规则求 Z*(&amp;Z)...</translation>
    </message>
    <message>
        <source>Radial &amp;Landmarks</source>
        <translation>径向特征点(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Probability Table</source>
        <translation>概率表(&amp;P)</translation>
    </message>
    <message>
        <source>Export &amp;SVG…</source>
        <translation>导出 SVG(&amp;S)…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>导出 PDF(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Export Data…</source>
        <translation>导出数据(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Copy plot</source>
        <translation>复制图形(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Orbital...</source>
        <translation>轨道(&amp;O)...</translation>
    </message>
    <message>
        <source>Export &amp;Mesh…</source>
        <translation>导出网格(&amp;M)…</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The file ends too soon: it has been cut short.</source>
        <translation>文件过早结束：它已被截断。</translation>
    </message>
    <message>
        <source>This is not a lesson: it is not JSON (%1 at byte %2).</source>
        <translation>这不是课程：它不是 JSON（第 %2 字节处：%1）。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件是空的。</translation>
    </message>
    <message>
        <source>This is not a lesson: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>这不是课程：其中没有 &quot;format&quot;: &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The lesson has no valid version number.</source>
        <translation>课程没有有效的版本号。</translation>
    </message>
    <message>
        <source>The lesson is of version %1, made by a newer Nodalux; this one reads lessons up to version %2.</source>
        <translation>该课程为版本 %1，由较新的 Nodalux 制作；本程序只能读取版本 %2 及以下的课程。</translation>
    </message>
    <message>
        <source>The lesson holds no views.</source>
        <translation>课程中没有视图。</translation>
    </message>
    <message>
        <source>The lesson holds more than %1 views.</source>
        <translation>课程中的视图超过 %1 个。</translation>
    </message>
    <message>
        <source>This is a folder, not a lesson.</source>
        <translation>这是一个文件夹，不是课程。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; a lesson is a few kilobytes, so this is not one.</source>
        <translation>文件大于 %1 MB；课程只有几 KB，所以这不是课程。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; 不是对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; 不是文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; 既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; 不是整数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0 and at most %2</source>
        <translation>&quot;%1&quot; 不是大于 0 且不超过 %2 的数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2</source>
        <translation>&quot;%1&quot; 不是有效的 %2</translation>
    </message>
    <message>
        <source>&quot;orbitals&quot; is not a list</source>
        <translation>&quot;orbitals&quot; 不是列表</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a radial orbital (1s to 6h)</source>
        <translation>&quot;%1&quot; 不是径向轨道（1s 至 6h）</translation>
    </message>
    <message>
        <source>a non-text</source>
        <translation>非文本</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>它不是对象</translation>
    </message>
    <message>
        <source>its name is longer than %1 characters</source>
        <translation>其名称超过 %1 个字符</translation>
    </message>
    <message>
        <source>View %1 cannot be shown: %2.</source>
        <translation>无法显示第 %1 个视图：%2。</translation>
    </message>
    <message>
        <source>&quot;plot&quot; is not &quot;radial&quot;, &quot;angular&quot; or &quot;orbital&quot;</source>
        <translation>&quot;plot&quot; 不是 &quot;radial&quot;、&quot;angular&quot; 或 &quot;orbital&quot;</translation>
    </message>
</context>
<context>
    <name>MeshExport</name>
    <message>
        <source>Export Mesh</source>
        <translation>导出网格</translation>
    </message>
    <message>
        <source>There is no surface to export: choose an orbital in Tools &gt; Orbital first.</source>
        <translation>没有可导出的曲面：请先在“工具 &gt; 轨道”中选择一个轨道。</translation>
    </message>
    <message>
        <source>The surface has no size to scale.</source>
        <translation>该曲面没有可缩放的尺寸。</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>网格未导出。
%1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>There is no radial curve to export.
Tick an orbital and give a Z* and a radius in the radial function window.</source>
        <translation>没有可导出的径向曲线。
请在径向函数窗口中勾选一个轨道，并给出 Z* 和半径。</translation>
    </message>
    <message>
        <source>The data were not exported.
%1</source>
        <translation>数据未导出。
%1</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>保存图形</translation>
    </message>
    <message>
        <source>The plot was not saved.
%1</source>
        <translation>图形未保存。
%1</translation>
    </message>
    <message>
        <source>The page of %1 cannot be drawn.</source>
        <translation>无法绘制 %1 的页面。</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>%1 did not take the page.</source>
        <translation>%1 未接受该页面。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>The plot was not printed.
%1</source>
        <translation>图形未打印。
%1</translation>
    </message>
    <message>
        <source> Choose the saving size %1 or smaller in Preferences.</source>
        <translation> 请在首选项中选择 %1 或更小的保存尺寸。</translation>
    </message>
    <message>
        <source>%1 of %2 × %3 pixels cannot be drawn.</source>
        <translation>无法绘制 %2 × %3 像素的 %1。</translation>
    </message>
    <message>
        <source>The %1 came out empty.</source>
        <translation>%1 为空。</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>导出 %1</translation>
    </message>
    <message>
        <source>The plot was not exported.
%1</source>
        <translation>图形未导出。
%1</translation>
    </message>
    <message>
        <source>The picture was not copied: %1</source>
        <translation>图片未复制：%1</translation>
    </message>
    <message>
        <source>The SVG was not copied: %1</source>
        <translation>SVG 未复制：%1</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>复制图形</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be made: each side must be 1 to %3 pixels.</source>
        <translation>无法创建 %1 × %2 像素的图片：每边必须为 1 至 %3 像素。</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>内存不足，无法创建 %1 × %2 像素的图片。</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>无法压缩图片</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>PlotCaptions</name>
    <message>
        <source>Radial function</source>
        <translation>径向函数</translation>
    </message>
    <message>
        <source>Probability per radial distance</source>
        <translation>单位径向距离的概率</translation>
    </message>
    <message>
        <source>function squared</source>
        <translation>函数的平方</translation>
    </message>
    <message>
        <source>Nodal plane!</source>
        <translation>节面！</translation>
    </message>
    <message>
        <source>constant</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>and P(r′ &lt; r):</source>
        <translation>及 P(r′ &lt; r)：</translation>
    </message>
    <message>
        <source>xy plane, z=0</source>
        <translation>xy 平面，z=0</translation>
    </message>
    <message>
        <source>xz plane, y=0</source>
        <translation>xz 平面，y=0</translation>
    </message>
    <message>
        <source>yz plane, x=0</source>
        <translation>yz 平面，x=0</translation>
    </message>
    <message>
        <source>plane x=y</source>
        <translation>x=y 平面</translation>
    </message>
</context>
<context>
    <name>PlotSummary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 at Z* = %2</source>
        <translation>Z* = %2 时的 %1</translation>
    </message>
    <message>
        <source>%1 has a node at %2</source>
        <translation>%1 在 %2 处有一个节点</translation>
    </message>
    <message>
        <source>%1 has nodes at %2</source>
        <translation>%1 在 %2 处有节点</translation>
    </message>
    <message>
        <source>%1 is most probable at %2, its mean radius is %3</source>
        <translation>%1 的最可能半径为 %2，平均半径为 %3</translation>
    </message>
    <message>
        <source>Radial plot: no orbital is ticked</source>
        <translation>径向图：未勾选任何轨道</translation>
    </message>
    <message>
        <source>%1, %2 at Z* = %3, r from %4 to %5 Bohr radii</source>
        <translation>%1，%2，Z* = %3，r 从 %4 到 %5 玻尔半径</translation>
    </message>
    <message>
        <source>Radial distribution</source>
        <translation>径向分布</translation>
    </message>
    <message>
        <source>Radial function</source>
        <translation>径向函数</translation>
    </message>
    <message>
        <source>no orbital</source>
        <translation>无轨道</translation>
    </message>
    <message>
        <source>the real atom&apos;s %1 dashed</source>
        <translation>真实原子的 %1 以虚线表示</translation>
    </message>
    <message>
        <source>Angular function: no orbital</source>
        <translation>角向函数：无轨道</translation>
    </message>
    <message>
        <source>in the xy plane</source>
        <translation>在 xy 平面内</translation>
    </message>
    <message>
        <source>in the xz plane</source>
        <translation>在 xz 平面内</translation>
    </message>
    <message>
        <source>in the yz plane</source>
        <translation>在 yz 平面内</translation>
    </message>
    <message>
        <source>on the cone 45° above the xy plane</source>
        <translation>在 xy 平面上方 45° 的圆锥面上</translation>
    </message>
    <message>
        <source>in the plane bisecting x and y</source>
        <translation>在 x 与 y 的角平分面内</translation>
    </message>
    <message>
        <source>in no plane</source>
        <translation>不在任何平面内</translation>
    </message>
    <message>
        <source>Angular function %1 %2, %3, %4</source>
        <translation>角向函数 %1 %2，%3，%4</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>lobes coloured by sign</source>
        <translation>波瓣按符号着色</translation>
    </message>
    <message>
        <source>a nodal plane: the function is zero here</source>
        <translation>节面：函数在此处为零</translation>
    </message>
</context>
<context>
    <name>PlotTitle</name>
    <message>
        <source>Radial Function</source>
        <translation>径向函数</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>角向函数</translation>
    </message>
    <message>
        <source>Radial Distribution Function</source>
        <translation>径向分布函数</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>轨道</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The newest version is %1.
You are running version %2.

Download latest version to desktop?</source>
        <translation>最新版本为 %1。
您正在使用版本 %2。

将最新版本下载到桌面吗？</translation>
    </message>
    <message>
        <source>You are running version %1
which is newer than online %2.</source>
        <translation>您正在使用版本 %1，
比网上的 %2 更新。</translation>
    </message>
    <message>
        <source>You are running version %1.

This 64 bit version of Nodalux is up to date.</source>
        <translation>您正在使用版本 %1。

此 64 位版本的 Nodalux 已是最新。</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>当前以深色模式运行。</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.
Please check network or use a browser to access link.</source>
        <translation>网络连接失败。
请检查网络，或用浏览器打开链接。</translation>
    </message>
    <message>
        <source>There is a problem with the update link.
Please use a browser to access link.</source>
        <translation>更新链接有问题。
请用浏览器打开链接。</translation>
    </message>
    <message>
        <source>This copy is updated by your system&apos;s package manager.</source>
        <translation>此副本由系统的软件包管理器更新。</translation>
    </message>
    <message>
        <source>Checking the download site for a newer version...</source>
        <translation>正在下载站点上查找新版本...</translation>
    </message>
</context>
<context>
    <name>UpdateTrouble</name>
    <message>
        <source>the connection broke off before the version arrived</source>
        <translation>在版本信息到达之前连接已中断</translation>
    </message>
    <message>
        <source>the connection broke off before the whole archive arrived</source>
        <translation>在整个压缩包到达之前连接已中断</translation>
    </message>
    <message>
        <source>the download site has no version file (it answered %1)</source>
        <translation>下载站点没有版本文件（应答 %1）</translation>
    </message>
    <message>
        <source>the download site does not have the archive (it answered %1)</source>
        <translation>下载站点没有该压缩包（应答 %1）</translation>
    </message>
    <message>
        <source>the download site refused the request (it answered %1)</source>
        <translation>下载站点拒绝了请求（应答 %1）</translation>
    </message>
    <message>
        <source>the download site has a problem (it answered %1)</source>
        <translation>下载站点出现问题（应答 %1）</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the version file</source>
        <translation>下载站点应答 %1，而没有发送版本文件</translation>
    </message>
    <message>
        <source>the download site answered %1 instead of sending the archive</source>
        <translation>下载站点应答 %1，而没有发送压缩包</translation>
    </message>
    <message>
        <source>the download site sent the request on to an unencrypted (http) address, which is not followed</source>
        <translation>下载站点将请求转发到未加密的（http）地址，程序不会跟随</translation>
    </message>
    <message>
        <source>no secure connection to the download site could be made</source>
        <translation>无法与下载站点建立安全连接</translation>
    </message>
    <message>
        <source>the connection to the download site failed</source>
        <translation>与下载站点的连接失败</translation>
    </message>
    <message>
        <source>Please try again later or use a browser to access link.</source>
        <translation>请稍后重试，或用浏览器打开链接。</translation>
    </message>
    <message>
        <source>Please check the desktop folder or use a browser to access link.</source>
        <translation>请检查桌面文件夹，或用浏览器打开链接。</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>请用浏览器打开链接。</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>下载失败：%1。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
    <message>
        <source>the download site sent nothing for %1</source>
        <translation>下载站点在 %1 内未发送任何内容</translation>
    </message>
    <message>
        <source>at %1%</source>
        <translation>在 %1% 处</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>在 %1 之后</translation>
    </message>
    <message>
        <source>it stopped %1 and nothing more arrived for %2</source>
        <translation>下载%1停止，此后 %2 内没有再收到数据</translation>
    </message>
    <message>
        <source>no answer came within %1</source>
        <translation>%1 内没有收到应答</translation>
    </message>
    <message>
        <source>The update check failed: %1.</source>
        <translation>检查更新失败：%1。</translation>
    </message>
    <message>
        <source>The update check failed: the version file on the download site is empty.</source>
        <translation>检查更新失败：下载站点上的版本文件为空。</translation>
    </message>
    <message>
        <source>it cannot be saved in %1: %2</source>
        <translation>无法保存到 %1：%2</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>The archive is on the desktop as %1.</source>
        <translation>压缩包已保存在桌面，名为 %1。</translation>
    </message>
    <message>
        <source>No program here opens it; please open it with an archive manager.</source>
        <translation>此处没有程序能打开它；请用压缩包管理器打开。</translation>
    </message>
</context>
<context>
    <name>nodalux::App</name>
    <message>
        <source>Open Lesson</source>
        <translation>打开课程</translation>
    </message>
    <message>
        <source>The lesson was not opened.
%1</source>
        <translation>课程未打开。
%1</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>课程 (*.%1)</translation>
    </message>
    <message>
        <source>Add This View</source>
        <translation>添加此视图</translation>
    </message>
    <message>
        <source>The plot cannot be kept as a view: %1.</source>
        <translation>该图形无法保存为视图：%1。</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>保存课程</translation>
    </message>
    <message>
        <source>The lesson has no views yet: show a plot and choose Lesson &gt; Add This View.</source>
        <translation>课程中还没有视图：请显示一个图形，然后选择“课程 &gt; 添加此视图”。</translation>
    </message>
    <message>
        <source>The lesson was not saved.
%1</source>
        <translation>课程未保存。
%1</translation>
    </message>
</context>
<context>
    <name>nodalux::ChooserWindow</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>保存图形</translation>
    </message>
</context>
<context>
    <name>nodalux::LessonMenu</name>
    <message>
        <source>&amp;Lesson</source>
        <translation>课程(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>打开课程(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save Lesson…</source>
        <translation>保存课程(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Add This View</source>
        <translation>添加此视图(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Next View</source>
        <translation>下一视图(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous View</source>
        <translation>上一视图(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Recent Lessons</source>
        <translation>最近的课程(&amp;R)</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>无课程</translation>
    </message>
    <message>
        <source>View %1 of %2: %3</source>
        <translation>第 %1 个视图，共 %2 个：%3</translation>
    </message>
</context>
<context>
    <name>nodalux::OrbitalView</name>
    <message>
        <source>Working…</source>
        <translation>计算中…</translation>
    </message>
</context>
<context>
    <name>nodalux::RealAtomPanel</name>
    <message>
        <source>Real atom: not converged (%1); nothing is drawn.</source>
        <translation>真实原子：未收敛（%1）；不绘制任何曲线。</translation>
    </message>
    <message>
        <source>Real atom: no %1 orbital.</source>
        <translation>真实原子：没有 %1 轨道。</translation>
    </message>
    <message>
        <source>Real atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z from ⟨r⟩ = %3</source>
        <translation>真实原子（SCF）：ε = %1 Ha，⟨r⟩ = %2，由 ⟨r⟩ 得 Z = %3</translation>
    </message>
    <message>
        <source>Real atom</source>
        <translation>真实原子</translation>
    </message>
    <message>
        <source>Draw the self-consistent orbitals of the real atom, dashed</source>
        <translation>用虚线绘制真实原子的自洽轨道</translation>
    </message>
    <message>
        <source> (excited)</source>
        <translation>（激发）</translation>
    </message>
    <message>
        <source>Real atom (SCF): solving…</source>
        <translation>真实原子（SCF）：求解中…</translation>
    </message>
    <message>
        <source>Solving the real atom…</source>
        <translation>正在求解真实原子…</translation>
    </message>
</context>
<context>
    <name>nodalux::Window1</name>
    <message>
        <source>Please select at least one orbital in the radial function window.</source>
        <translation>请在径向函数窗口中至少选择一个轨道。</translation>
    </message>
    <message>
        <source>The maximum radius must be a positive number.</source>
        <translation>最大半径必须是正数。</translation>
    </message>
    <message>
        <source>Orbital surface</source>
        <translation>轨道曲面</translation>
    </message>
    <message>
        <source>The 3-D view needs OpenGL, which this display does not offer.</source>
        <translation>三维视图需要 OpenGL，而此显示环境不提供。</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowAngchoice</name>
    <message>
        <source>xy plane</source>
        <translation>xy 平面</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>xz 平面</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>yz 平面</translation>
    </message>
    <message>
        <source>fixed z above xy plane</source>
        <translation>xy 平面上方固定 z</translation>
    </message>
    <message>
        <source>plane bisecting x and y</source>
        <translation>x 与 y 的角平分面</translation>
    </message>
    <message>
        <source>Angular Function</source>
        <translation>角向函数</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>实时编辑</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>径向</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowDownload</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Nodalux
by its authors</source>
        <translation>Nodalux
作者团队</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>您正在使用版本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Downloading to desktop...
This window will close when finished.</source>
        <translation>正在下载到桌面...
完成后此窗口将关闭。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowIntro</name>
    <message>
        <source>Wave Functions
for Hydrogen-Like
Atomic Orbitals</source>
        <translation>类氢原子
轨道的
波函数</translation>
    </message>
    <message>
        <source>Which part?</source>
        <translation>哪一部分？</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>角向</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>径向</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>（键盘 = 回车）</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowOrbital</name>
    <message>
        <source>Orbital</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>Angular function</source>
        <translation>角向函数</translation>
    </message>
    <message>
        <source>Z* =</source>
        <translation>Z* =</translation>
    </message>
    <message>
        <source>Encloses</source>
        <translation>包含概率</translation>
    </message>
    <message>
        <source>surface</source>
        <translation>曲面</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>截面</translation>
    </message>
    <message>
        <source>both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>xy plane</source>
        <translation>xy 平面</translation>
    </message>
    <message>
        <source>xz plane</source>
        <translation>xz 平面</translation>
    </message>
    <message>
        <source>yz plane</source>
        <translation>yz 平面</translation>
    </message>
    <message>
        <source>plane x = y</source>
        <translation>x = y 平面</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>截面</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>实时编辑</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Bohr radii</source>
        <translation>玻尔半径</translation>
    </message>
    <message>
        <source>The largest side of an exported mesh, or its size in Bohr radii</source>
        <translation>导出网格的最长边，或以玻尔半径表示的尺寸</translation>
    </message>
    <message>
        <source>Export Mesh…</source>
        <translation>导出网格…</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Saving size times window size</source>
        <translation>保存尺寸为窗口尺寸的倍数</translation>
    </message>
    <message>
        <source>Time stamp printing</source>
        <translation>打印时间戳</translation>
    </message>
    <message>
        <source>Live
Edit</source>
        <translation>实时
编辑</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>色盲友好</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>线型</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowProbabilities</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Export Data…</source>
        <translation>导出数据…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Probability Table</source>
        <translation>概率表</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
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
        <translation>第一个节点内的 P</translation>
    </message>
    <message>
        <source>P inside r max</source>
        <translation>r max 以内的 P</translation>
    </message>
    <message>
        <source>P inside &lt;r&gt;</source>
        <translation>&lt;r&gt; 以内的 P</translation>
    </message>
    <message>
        <source>r for 50 %</source>
        <translation>50 % 对应的 r</translation>
    </message>
    <message>
        <source>r for 90 %</source>
        <translation>90 % 对应的 r</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowRadchoice</name>
    <message>
        <source>Numbers apply to every ticked orbital; 4s=2.2 gives 4s a Z* of its own.</source>
        <translation>数值适用于每个勾选的轨道；4s=2.2 给 4s 单独的 Z*。</translation>
    </message>
    <message>
        <source>Radial Function</source>
        <translation>径向函数</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>角向</translation>
    </message>
    <message>
        <source>Effective nuclear charge, Z*</source>
        <translation>有效核电荷 Z*</translation>
    </message>
    <message>
        <source>Separate multiple Z* values with commas. Line thickness will vary.</source>
        <translation>多个 Z* 值用逗号分隔。线宽会随之变化。</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Live Edit</source>
        <translation>实时编辑</translation>
    </message>
    <message>
        <source>Maximum Bohr radius</source>
        <translation>最大玻尔半径</translation>
    </message>
    <message>
        <source>Show +/- r</source>
        <translation>显示 +/- r</translation>
    </message>
    <message>
        <source>Not understood, so not drawn: %1.
%2</source>
        <translation>无法识别，因此未绘制：%1。
%2</translation>
    </message>
    <message>
        <source>Show radial distribution function, R^2 r^2, not R</source>
        <translation>显示径向分布函数 R^2 r^2，而非 R</translation>
    </message>
    <message>
        <source>Distances measured in units of</source>
        <translation>距离的单位为</translation>
    </message>
    <message>
        <source>Bohr radii, a</source>
        <translation>玻尔半径 a</translation>
    </message>
</context>
<context>
    <name>nodalux::WindowSlater</name>
    <message>
        <source>Z* from Slater&apos;s Rules</source>
        <translation>按斯莱特规则求 Z*</translation>
    </message>
    <message>
        <source>Element: symbol or name</source>
        <translation>元素：符号或英文名称</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Plot this orbital alone, at this Z*</source>
        <translation>仅以此 Z* 绘制此轨道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add this orbital at this Z* to the plot</source>
        <translation>将此轨道以此 Z* 添加到图形</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Orbital</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>电子排布</translation>
    </message>
    <message>
        <source>Slater&apos;s groups</source>
        <translation>斯莱特分组</translation>
    </message>
    <message>
        <source>Shielding S</source>
        <translation>屏蔽常数 S</translation>
    </message>
    <message>
        <source>No element by that name.</source>
        <translation>没有该名称的元素。</translation>
    </message>
    <message>
        <source>%1%2 (empty)</source>
        <translation>%1%2（空）</translation>
    </message>
    <message>
        <source>
Excited: the %1%2 electron moved to %3%4</source>
        <translation>
激发态：%1%2 电子移至 %3%4</translation>
    </message>
</context>
</TS>
