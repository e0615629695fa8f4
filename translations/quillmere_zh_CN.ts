<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>未知的图片文件扩展名 (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>位图图像无效</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>图标图像无效</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>图元文件无效</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG 图像无效</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG 图像无效</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF 图像无效</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG 图像无效</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>无法保存您的设置：XDG_CONFIG_HOME 和 HOME 都未指向文件夹。现在所做的更改将在 Quillmere 退出时丢失。</translation>
    </message>
</context>
<context>
    <name>GainText</name>
    <message>
        <source>%1 s</source>
        <comment>seconds a file or batch took</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>CUE 表</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>封面</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>有损</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · 缩小 %3% · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · 增大 %3% · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>已写入 %1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file&apos;s figures, then what it carried: tags, cue sheet, cover</comment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% smaller · %4</source>
        <comment>files, size before, size after, share saved, time</comment>
        <translation>
            <numerusform>%n 个文件 · %1 → %2 · 缩小 %3% · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n 个文件 · %1 → %2 · 增大 %3% · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n 个文件 · 已写入 %1 · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>已经是 WavPack 文件：再次压缩只会损失音质</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>不是普通文件（文件夹、FIFO、设备或套接字）</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>未找到编码器</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>未找到解码器</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>开始前已取消</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>已停止；未完成的输出已删除</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>工具失败：被信号 %1 终止；未完成的输出已删除</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>工具失败：被信号 %1 终止</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>工具失败：退出状态 %1；未完成的输出已删除</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>工具失败：退出状态 %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>工具结束但未写入 %1；未完成的输出已删除</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>工具结束但未写入 %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>在没有校正文件 (.wvc) 的情况下还原，因此不是无损的：已保留源文件</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>无法将 %1 移到回收站：%2
文件保留在原处。</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>压缩失败！</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>还原失败！</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n 个文件失败：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及其他 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>无法添加标签：标签库不能将 %1 读取为 WavPack 文件；输出已删除</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>无法添加标签：标签库不能将 %1 读取为 WavPack 文件</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>无法将标签写入 %1；输出已删除</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>无法将标签写入 %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>写入标签后文件未通过检查：退出状态 %1；输出已删除</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>写入标签后文件未通过检查：退出状态 %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>未添加源文件的标签：文件自身的标签中有会丢失的项目</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>未写入 CUE 表：%1 已存在，已保留</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>无法写入 CUE 表 %1：%2</translation>
    </message>
    <message>
        <source>An unfinished output of an earlier run, not a source</source>
        <translation>先前运行未完成的输出，不是源文件</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>输出已存在：%1</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1；未完成的输出已删除</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>输出 %1 会覆盖它自己的源文件</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>输出 %1 会覆盖源文件的校正文件</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>无法将完成的输出命名为 %1：%2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>在没有校正文件 (.wvc) 的情况下还原，因此不是无损的</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>未按您的要求完成：</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>在 PATH 中找不到</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>无法加载桌面的回收站库</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>未写入 ReplayGain：%1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>未写入 ReplayGain：wvgain 被信号 %1 终止</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>未写入 ReplayGain：wvgain 退出状态 %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>未写入 ReplayGain：wvgain 在 %1 处放弃了该专辑：%2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>仅音轨增益：未写入专辑增益</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>仅音轨增益：未写入专辑增益：%1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>无专辑增益：该文件没有 Album 标签，而同一文件夹中的其他文件有</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>写入 ReplayGain 后文件未通过检查：退出状态 %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>不是 WavPack 文件</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>已在不自解压的情况下生成：此编码器不提供该功能</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>其文件系统上没有可用的回收站</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>未读取标签：标签库拒绝了源文件的 %1 数据</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>未带入 CUE 表 %1：它不是文本</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>源文件在转换期间发生了变化：已保留源文件</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>FLAC 文件需要 flac 解码器：请安装 flac 软件包</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>.wv 中存储的 MD5 与 FLAC 的不同；输出已删除</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>.wv 中存储的 MD5 与 FLAC 的不同</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>.wv 的采样数与 FLAC 不同；输出已删除</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>.wv 的采样数与 FLAC 不同</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>无法将 .wv 与 FLAC 比较；输出已删除</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>无法将 .wv 与 FLAC 比较</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>源文件中没有 MD5</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>不是 Quillmere 可以压缩或还原的文件类型</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>检查：%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>已检查 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain: %1, %2.</source>
        <comment>the files given ReplayGain, then the failed ones</comment>
        <translation>ReplayGain：%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>已为 %n 个文件添加 ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayGainText</name>
    <message>
        <source>%1 dB</source>
        <comment>a ReplayGain in decibels, its sign before it</comment>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1, peak %2</source>
        <comment>a track&apos;s ReplayGain and its peak</comment>
        <translation>%1，峰值 %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>专辑 %1，峰值 %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a track&apos;s ReplayGain, then its album&apos;s</comment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>关于 Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>WavPack 主页</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>使用 Qt 构建</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Debian 社区</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Quillmere 图标</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>许可证：%1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>标签由 TagLib 写入</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>关闭后已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n 个未开始</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>关闭后检查了 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>关闭后为 %n 个文件添加了 ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchModel</name>
    <message>
        <source>%1
→ %2</source>
        <translation>%1
→ %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>正在转换 %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>完成（有损）</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>等待您的回答</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file&apos;s figures, then what else happened to it</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file&apos;s figures, then its ReplayGain</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>正在添加 ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>完好</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>已损坏：%1</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>转换完成，但有错误</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n 个文件失败</numerusform>
        </translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>检查完成</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>检查完成，但有错误</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>已检查 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>已添加 ReplayGain</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>已添加 ReplayGain，但有错误</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>已为 %n 个文件添加 ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>剩余约 %1 分钟</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>剩余约 %1 秒</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – 正在转换</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – 已结束</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>目前已完成的文件</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>总体进度</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>批处理中的每个文件及其状态；已完成的文件可以拖出</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>停止所选文件</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>停止所有未完成的文件</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – 等待您的回答</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>未以自解压方式创建：此编码器不提供该功能</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>全部停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>已结束 %1/%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n 个已停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 个已跳过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>正在查看文件… 目前已找到 %n 个，%1 个已完成</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>显示详细信息</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>使用 wavpack 压缩 WAV 文件，使用 wvunpack 还原 .wv 文件。
如果已有 Quillmere 在运行，此处给出的文件将交给它处理。</translation>
    </message>
    <message>
        <source>files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>要转换的音频文件或文件夹。</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[文件|文件夹...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>请尝试 &apos;quillmere --help&apos;。</translation>
    </message>
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>检查给定的 .wv 文件以及给定文件夹中的 .wv 文件（连同其 .wvc 文件），方法是用 wvunpack 完整解码（如存有 MD5 则一并核对），不打开窗口，也不修改任何文件。每个文件输出一行，最后输出汇总；全部完好时退出码为 0，有任何文件损坏时为 1。</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>与 --check 一起使用：只检查各块的校验和（wvunpack -vv），快得多。</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick 需与 --check 一起使用。</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>为工具输入回答并按 Enter 键</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>所选文件的工具命令行</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>工具输出</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>所选文件的进度</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>对工具的回答</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>所选文件的状态</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>请指定一个文件夹</translation>
    </message>
</context>
<context>
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>完好</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>退出状态 %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>已损坏：%1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check 需要一个文件或文件夹。</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>不是 WavPack 文件 (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>在 PATH 中找不到（Debian 的 wavpack 软件包会安装它）</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>未检查：无法启动 %1：%2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>已检查：%1，失败：%2</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Quillmere 拖放区</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>将 WAV 文件拖放到此处进行压缩，将 WavPack 文件拖放到此处进行还原。按菜单键打开菜单。</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Quillmere 菜单</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>音频文件 (%1);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>拖放文件到此处</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>是否在继续之前
关闭“删除源文件”
选项？</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>警告 - 源文件将被删除</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>未找到 WavPack 编码器。请使用
选项/程序/设置编码器...
设置 wavpack 的位置</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>编码器不可用</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>未找到 WavPack 解码器。请使用
选项/程序/设置解码器...
设置 wvunpack 的位置</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>解码器不可用</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>WavUnPack</source>
        <translation>WavUnPack</translation>
    </message>
    <message>
        <source>Drop window picture</source>
        <translation>拖放窗口图片</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>显示批处理窗口(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>添加文件(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>无损模式(&amp;L)</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>有损模式(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>关于 Quillmere(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>高压缩(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>快速(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;256 kbps</source>
        <translation>&amp;256 kbps</translation>
    </message>
    <message>
        <source>&amp;320 kbps</source>
        <translation>&amp;320 kbps</translation>
    </message>
    <message>
        <source>3&amp;84 kbps</source>
        <translation>3&amp;84 kbps</translation>
    </message>
    <message>
        <source>&amp;448 kbps</source>
        <translation>&amp;448 kbps</translation>
    </message>
    <message>
        <source>&amp;512 kbps</source>
        <translation>&amp;512 kbps</translation>
    </message>
    <message>
        <source>&amp;Disable Joint Stereo</source>
        <translation>禁用联合立体声(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>创建校正文件(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>自解压(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>并行转换(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>存储 MD5 校验和(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>额外处理(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>输出(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>程序(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>图像(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>&amp;4 (very slow)</source>
        <translation>&amp;4 （非常慢）</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 （非常慢）</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 （非常慢）</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>音轨(&amp;T)</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>音轨和专辑(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>总在最前(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>最小化 DOS 窗口(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>删除源文件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>设置输出文件夹(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>使用默认文件夹(&amp;U)</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>设置编码器(&amp;E)...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>设置解码器(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>选择新图像(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>使用默认图像(&amp;U)</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>检查文件(&amp;K)...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>检查文件夹(&amp;D)...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>添加 ReplayGain(&amp;G)...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>为文件夹添加 ReplayGain(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>快速检查(&amp;Q)</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>检查文件</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>添加 ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>WavPack 文件 (*.wv);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>位图</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>增强型图元文件</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>图元文件</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF 图像</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG 图像</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>所有支持的格式</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>正在运行；其输入已关闭</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>工具已完成</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>工具失败：退出状态 %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>工具被信号 %1 (%2) 停止</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>仅适用于 MAIL 类型</translation>
    </message>
</context>
</TS>
