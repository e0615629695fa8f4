<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が無効です</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>アイコン画像が無効です</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>メタファイルが無効です</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG 画像が無効です</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG 画像が無効です</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF 画像が無効です</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG 画像が無効です</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>設定を保存できません: XDG_CONFIG_HOME も HOME もフォルダーを指していません。今行った変更は Quillmere の終了時に失われます。</translation>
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
        <translation>タグ</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>キューシート</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>カバー画像</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>非可逆</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% 縮小 · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% 増加 · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 書き込み · %2 · %3</translation>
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
            <numerusform>%n 個のファイル · %1 → %2 · %3% 縮小 · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n 個のファイル · %1 → %2 · %3% 増加 · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n 個のファイル · %1 書き込み · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>すでに WavPack ファイルです: 再度圧縮しても品質が落ちるだけです</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>通常のファイルではありません (フォルダー、FIFO、デバイス、ソケットのいずれか)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>エンコーダーが見つかりませんでした</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>デコーダーが見つかりませんでした</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>開始前にキャンセルされました</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>停止しました。未完成の出力は削除されました</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>ツールが失敗しました: シグナル %1 で強制終了されました。未完成の出力は削除されました</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>ツールが失敗しました: シグナル %1 で強制終了されました</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>ツールが失敗しました: 終了ステータス %1。未完成の出力は削除されました</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>ツールが失敗しました: 終了ステータス %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>ツールは %1 を書き出さずに終了しました。未完成の出力は削除されました</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>ツールは %1 を書き出さずに終了しました</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>補正ファイル (.wvc) なしで復元されたため可逆ではありません: 元のファイルは残されました</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>%1 をゴミ箱に移動できませんでした: %2
ファイルは元の場所に残されています。</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>圧縮に失敗しました！</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>復元に失敗しました！</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n 件のファイルが失敗しました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>タグを追加できませんでした: タグライブラリが %1 を WavPack ファイルとして読み取れません。出力は削除されました</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>タグを追加できませんでした: タグライブラリが %1 を WavPack ファイルとして読み取れません</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>%1 にタグを書き込めませんでした。出力は削除されました</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>%1 にタグを書き込めませんでした</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>タグの書き込み後、ファイルが検査に合格しませんでした: 終了ステータス %1。出力は削除されました</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>タグの書き込み後、ファイルが検査に合格しませんでした: 終了ステータス %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>ソースのタグは追加されませんでした: ファイル自体のタグに失われる項目があります</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>キューシートは書き込まれませんでした: %1 が存在するため、そのまま残しました</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>キューシート %1 を書き込めませんでした: %2</translation>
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
        <source>%1; the unfinished output was removed</source>
        <translation>%1。書きかけの出力は削除しました</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>ご指定どおりにならなかったもの:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 を起動できません: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>PATH に見つかりません</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>デスクトップのごみ箱ライブラリを読み込めません</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>ReplayGain は書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>ReplayGain は書き込まれませんでした: wvgain がシグナル %1 で強制終了されました</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>ReplayGain は書き込まれませんでした: wvgain の終了ステータス %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>ReplayGain は書き込まれませんでした: wvgain は %1 でアルバムを中止しました: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>トラックゲインのみ: アルバムゲインは書き込まれませんでした</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>トラックゲインのみ: アルバムゲインは書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>アルバムゲインなし: 同じフォルダーの他のファイルにはある Album タグがありません</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>ReplayGain の書き込み後、ファイルが検査に合格しませんでした: 終了ステータス %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>WavPack ファイルではありません</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>自己解凍なしで作成しました: このエンコーダーは対応していません</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>そのファイルシステムでは使えるごみ箱がありません</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>タグを読み込めませんでした: タグライブラリが元ファイルの %1 データを受け付けません</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>キューシート %1 は引き継がれませんでした: テキストではありません</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>変換中に元のファイルが変更されました: 元のファイルは残されています</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>FLAC ファイルには flac デコーダーが必要です: flac パッケージをインストールしてください</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>.wv に保存された MD5 が FLAC のものと一致しません。出力は削除されました</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>.wv に保存された MD5 が FLAC のものと一致しません</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>.wv のサンプル数が FLAC と一致しません。出力は削除されました</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>.wv のサンプル数が FLAC と一致しません</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>.wv を FLAC と比較できませんでした。出力は削除されました</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>.wv を FLAC と比較できませんでした</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>ソースに MD5 がありません</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Quillmere が圧縮または復元する種類のファイルではありません</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>検査: %1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n 個のファイルを検査</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個が失敗</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain: %1, %2.</source>
        <comment>the files given ReplayGain, then the failed ones</comment>
        <translation>ReplayGain: %1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n 個のファイルに ReplayGain を追加</numerusform>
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
        <translation>%1、ピーク %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>アルバム %1、ピーク %2</translation>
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
        <source>The Debian community</source>
        <translation>Debian コミュニティ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Quillmere のアイコン</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>%1 を開きます</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>ライセンス: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>タグ処理: TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>閉じた後に %n 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個が失敗しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n 個は開始されませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>閉じた後に %n 個のファイルを検査</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>閉じた後に %n 個のファイルに ReplayGain を追加</numerusform>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>変換中 %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>完了（非可逆）</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>回答を待っています</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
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
        <translation>検査中</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>ReplayGain を追加中</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>破損: %1</translation>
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
    <message>
        <source>Check finished</source>
        <translation>検査が完了しました</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>検査が完了しました (エラーあり)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n 個のファイルを検査</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain を追加しました</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain を追加しました (エラーあり)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n 個のファイルに ReplayGain を追加</numerusform>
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
        <source>Quillmere – Converting</source>
        <translation>Quillmere – 変換中</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – 終了</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>これまでに完了したファイル</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>一括処理の各ファイルとその状態。完了したファイルはドラッグして取り出せます</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>選択したファイルを停止します</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>完了していないすべてのファイルを停止します</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 はすでにあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – 回答を待っています</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>自己解凍なしで作成されました: このエンコーダーは対応していません</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>すべて停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルが終了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>停止 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>ファイルを調べています… これまでに %n 個、%1 個が終了</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>詳細を表示</translation>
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
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>指定した .wv ファイルと指定したフォルダー内の .wv ファイルを、その .wvc ファイルとともに wvunpack による完全なデコード（MD5 が保存されていればその照合も）で検査します。ウィンドウは開かず、ファイルは一切変更しません。ファイルごとに 1 行と概要を出力し、すべて正常なら 0、そうでないものがあれば 1 で終了します。</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>--check と併用: ブロックのチェックサムだけを検査します（wvunpack -vv）。はるかに高速です。</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick は --check と一緒に使います。</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>ツールへの応答を入力して Enter キーを押してください</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>選択したファイルのツールのコマンドライン</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>ツールの出力</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>選択したファイルの進行状況</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>ツールへの回答</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>選択したファイルの状態</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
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
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>シグナル %1 で終了</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>終了ステータス %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>破損: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check にはファイルかフォルダーが必要です。</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>WavPack ファイル (.wv) ではありません</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>PATH に見つかりません（Debian の wavpack パッケージでインストールされます）</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>未検査: %1 を起動できません: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>検査: %1、失敗: %2</translation>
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
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>オーディオファイル (%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>ここにドロップ</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>続行する前に
「元のファイルを削除」オプションを
オフにしますか？</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>警告 - 元のファイルが削除されます</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>WavPack エンコーダーが見つかりません。
オプション/プログラム/エンコーダーを設定...
で wavpack の場所を設定してください</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>エンコーダーを使用できません</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>WavPack デコーダーが見つかりません。
オプション/プログラム/デコーダーを設定...
で wvunpack の場所を設定してください</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>デコーダーを使用できません</translation>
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
        <translation>ドロップウィンドウの画像</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>一括処理ウィンドウを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>ファイルを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>可逆モード(&amp;L)</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>非可逆モード(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>バージョン情報(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>高圧縮(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>高速(&amp;F)</translation>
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
        <translation>ジョイントステレオを無効化(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>補正ファイルを作成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>自己展開形式(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>並列変換(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>MD5 チェックサムを保存(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>追加処理(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>モード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>出力(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>プログラム(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>画像(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>オフ(&amp;O)</translation>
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
        <translation>&amp;4 (非常に低速)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (非常に低速)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (非常に低速)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>トラック(&amp;T)</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>トラックとアルバム(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>常に手前に表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>DOS ウィンドウを最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>元のファイルを削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>出力フォルダーを設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>既定のフォルダーを使用(&amp;U)</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>エンコーダーを設定(&amp;E)...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>デコーダーを設定(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>新しい画像を選択(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>既定の画像を使用(&amp;U)</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>ファイルを検査(&amp;K)...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>フォルダーを検査(&amp;D)...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>ReplayGain を追加(&amp;G)...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>フォルダーに ReplayGain を追加(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>クイック検査(&amp;Q)</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>ファイルを検査</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>ReplayGain を追加</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>WavPack ファイル (*.wv);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>拡張メタファイル</translation>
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
        <source>JPEG Images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF 画像</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG 画像</translation>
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
