<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation type="unfinished"></translation>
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
        <source>The encoder was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">已停止</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1；未完成的输出已删除</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation type="unfinished">工具失败：退出状态 %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation type="unfinished"></translation>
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
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>未按您的要求完成：</translation>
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
        <source>The Qt Project</source>
        <translation>Qt 项目</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Debian 社区</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchModel</name>
    <message>
        <source>%1
→ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">文件</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">状态</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished">等待中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished">正在转换</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished">正在转换 %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation type="unfinished">完成（有损）</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">失败</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">已停止</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished">已跳过</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>等待您的回答</translation>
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
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>全部停止</translation>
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
        <source>%1 of %2 files done</source>
        <translation>已完成 %1/%2 个文件</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 已存在。要替换吗？</translation>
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
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>为工具输入回答并按 Enter 键</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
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
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>此编码器无法写入自解压文件（其帮助中没有 -e）</translation>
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
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>384 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>448 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossy Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Joint Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Restore File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Extracting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize DOS Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Source Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Output Directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Encoder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Decoder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavUnPack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>位图</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>位图图像无效</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>图标图像无效</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>增强型图元文件</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>图元文件无效</translation>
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
        <source>PNG image is not valid</source>
        <translation>PNG 图像无效</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG 图像无效</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF 图像</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF 图像无效</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG 图像</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG 图像无效</translation>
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
