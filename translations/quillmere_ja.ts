<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>以前の実行で書きかけのまま残った出力です。元ファイルではありません</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>出力はすでにあります: %1</translation>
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
        <translation type="unfinished">停止</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1。書きかけの出力は削除しました</translation>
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
        <translation type="unfinished">ツールが失敗しました: 終了ステータス %1</translation>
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
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>出力 %1 は自分の元ファイルを置き換えてしまいます</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>出力 %1 は元ファイルの補正ファイルを置き換えてしまいます</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>完成した出力に %1 という名前を付けられませんでした: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>補正ファイル (.wvc) なしで復元したため、ロスレスではありません</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>ご指定どおりにならなかったもの:</translation>
    </message>
</context>
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>Quillmere について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>WavPack ホームページ</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Qt で構築</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>The Qt Project</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Debian コミュニティ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation type="unfinished">ファイル</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished">待機中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished">変換中</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished">変換中 %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation type="unfinished">完了（非可逆）</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">失敗</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">停止</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished">スキップ</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>回答を待っています</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>変換が完了しました（エラーあり）</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>変換済み %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>失敗 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>すべて停止</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – 変換中</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – 終了</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <translation>%2 個中 %1 個のファイルが完了</translation>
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
        <translation>%1 はすでにあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>WAV ファイルを wavpack で圧縮し、.wv ファイルを wvunpack で復元します。
ここで指定したファイルは、実行中の Quillmere があればそちらに渡されます。</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>変換するオーディオファイルまたはフォルダー。</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[ファイル|フォルダー...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>&apos;quillmere --help&apos; を参照してください。</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>ツールへの応答を入力して Enter キーを押してください</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>フォルダーを指定してください</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Quillmere ドロップ先</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>圧縮する WAV ファイル、または復元する WavPack ファイルをここにドロップしてください。メニューキーでメニューが開きます。</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Quillmere メニュー</translation>
    </message>
    <message>
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>このエンコーダーは自己展開ファイルを書き出せません（ヘルプに -e がありません）</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>オーディオファイル (%1);;すべてのファイル (*)</translation>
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
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が無効です</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>アイコン画像が無効です</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>拡張メタファイル</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>メタファイルが無効です</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>メタファイル</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG 画像が無効です</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG 画像が無効です</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF 画像</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF 画像が無効です</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG 画像</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG 画像が無効です</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>不明な画像ファイル拡張子です (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>サポートされるすべての形式</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>実行中（入力は閉じています）</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>ツールが終了しました</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>ツールが失敗しました: 終了ステータス %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>ツールはシグナル %1 (%2) で停止しました</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>MAIL タイプでのみ使用できます</translation>
    </message>
</context>
</TS>
