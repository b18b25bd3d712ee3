<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BackupReport</name>
    <message>
        <source>its flash chips</source>
        <translation>フラッシュチップ</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>%L1 bytes (%L2 KiB)</source>
        <translation>%L1 バイト (%L2 KiB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>「%1」(%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 list</source>
        <translation>%2 リストの %1</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>ファイル: %1
</translation>
    </message>
    <message>
        <source>Size: %1, from %2
</source>
        <translation>サイズ: %1、%2による
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>検証: このイメージは %1 です。
</translation>
    </message>
    <message>
        <source>Verified: no. No list of known images has this image; a second read gave the same bytes.
A cartridge that has been played keeps its saves in its own flash, so its image may match no list.
</source>
        <translation>検証: 一致なし。既知イメージのどのリストにもこのイメージはありませんが、2 回目の読み込みで同じバイト列が得られました。
遊んだことのあるカートリッジは自身のフラッシュにセーブを保存するため、そのイメージはどのリストとも一致しないことがあります。
</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>リーダーを使用できませんでした: %1。</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>リーダーが見つかりません: ボリュームラベルと O-DRIVER.DMP がともに NGP または GEN で始まるリムーバブルドライブがありません。</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1.</source>
        <translation>DUMP.ROM を読み込めませんでした%1。</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1%2; nothing was written.</source>
        <translation>DUMP.ROM の読み込みがオフセット %1 で失敗しました%2。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The cartridge has no valid header: the slot is empty, or the cartridge is blank or not seated.</source>
        <translation>カートリッジに有効なヘッダーがありません: スロットが空か、カートリッジが未書き込みか、しっかり差し込まれていません。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: no flash chip answered and the catalogue does not list this game. Give it with --size (512K, 1M, 2M or 4M).</source>
        <translation>カートリッジのサイズが不明です: フラッシュチップが応答せず、カタログにもこのゲームがありません。--size (512K、1M、2M、4M のいずれか) で指定してください。</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 はすでにあります。置き換えるには --force を指定してください。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>DUMP.ROM ends at %1, before the cartridge&apos;s %2 end; nothing was written.</source>
        <translation>DUMP.ROM が %1 で終わっており、カートリッジの終端 (%2) に届きません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so the image cannot be trusted; nothing was written. Cleaning the cartridge&apos;s contacts may help.</source>
        <translation>カートリッジを 2 回読み込んだ結果がオフセット %1 から食い違うため、このイメージは信頼できません。何も書き込まれていません。カートリッジの端子を掃除すると直ることがあります。</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>中止しました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>--size gives %1, but the size from %2 is %3; reading %1.</source>
        <translation>--size は %1 ですが、%2によるサイズは %3 です。%1 を読み込みます。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Verified: no. The image is %1, which its list knows as a bad dump; a second read gave the same bytes.
</source>
        <translation>検証: 一致なし。このイメージは %1 で、そのリストでは不良ダンプとされています。2 回目の読み込みで同じバイト列が得られました。
</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>CRC-32 は %1 と同じですが %2 が異なります。そのイメージではありません。</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>CRC-32 は %1 と同じですが、そのリストにはほかのハッシュがありません。CRC-32 だけではイメージを検証できません。</translation>
    </message>
    <message>
        <source>%1 was not replaced: %2, and --force replaces only a file or a link. Nothing was written.</source>
        <translation>%1 は置き換えませんでした: %2。--force で置き換えるのはファイルかリンクだけです。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was written.</source>
        <translation>リーダーにコマンドを送れなかったため%1、カートリッジのチップの応答がわかりません。リーダーが接続され、そのドライブに書き込めることを確かめてください。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is --known-list %2 itself, which the image is checked against; the image goes to another file. Nothing was written.</source>
        <translation>%1 は、イメージの照合に使う --known-list の %2 そのものです。イメージは別のファイルに書き出してください。何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE - writes the image to standard output, which --json needs for its object.</source>
        <translation>FILE に - を指定するとイメージを標準出力に書き出しますが、--json では標準出力を JSON オブジェクトに使います。</translation>
    </message>
    <message>
        <source>FILE - writes the image to standard output, which is a terminal here; send it to a file or a program.</source>
        <translation>FILE に - を指定するとイメージを標準出力に書き出しますが、標準出力が端末になっています。ファイルかプログラムに渡してください。</translation>
    </message>
    <message>
        <source>No list of known images has this image: reading the cartridge again to compare.</source>
        <translation>既知イメージのどのリストにもこのイメージがありません。比較のためカートリッジをもう一度読み込みます。</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>orvik-cart: stopped%1.</source>
        <translation>orvik-cart: 中止しました%1。</translation>
    </message>
    <message>
        <source>orvik-cart: the run is incomplete: %1</source>
        <translation>orvik-cart: 実行が完了していません: %1</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 はすでにあります。置き換えるには --force を指定してください。</translation>
    </message>
    <message>
        <source>orvik-cart: the report could not be written to %1: %2</source>
        <translation>orvik-cart: レポートを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>orvik-cart: stopped.</source>
        <translation>orvik-cart: 中止しました。</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to write.</source>
        <translation>IMAGE がありません: 書き込むイメージファイルを指定してください。</translation>
    </message>
    <message>
        <source> See orvik-cart --help.</source>
        <translation>orvik-cart --help を参照してください。</translation>
    </message>
    <message>
        <source>stopped while waiting for a reader.</source>
        <translation>リーダーを待っている間に中止しました。</translation>
    </message>
    <message>
        <source>orvik-cart: could not write the output: %1</source>
        <translation>orvik-cart: 出力を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>orvik-cart: %1; looking again every 250 ms</source>
        <translation>orvik-cart: %1。250 ミリ秒ごとに探し直します</translation>
    </message>
    <message>
        <source>--known-list %1</source>
        <translation>--known-list %1</translation>
    </message>
    <message>
        <source>--report %1 exists; give --force to replace it.</source>
        <translation>--report の %1 はすでにあります。置き換えるには --force を指定してください。</translation>
    </message>
    <message>
        <source>--report %1 could not be written: %2</source>
        <translation>--report の %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to compare the cartridge with.</source>
        <translation>IMAGE がありません: カートリッジと比較するイメージファイルを指定してください。</translation>
    </message>
    <message>
        <source>--settle goes with --watch: how long IMAGE must stay the same before it is written again.</source>
        <translation>--settle は --watch と一緒に使います。IMAGE を書き込み直す前に、変化がないまま待つ時間です。</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>Mednafen のセーブフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to write, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>FILE がありません: 書き出すセーブファイルか、Mednafen 用なら --for IMAGE を指定してください。</translation>
    </message>
    <message>
        <source>Mednafen has no save for %1: %2.</source>
        <translation>Mednafen には %1 のセーブがありません: %2。</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to put onto the cartridge, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>FILE がありません: カートリッジに書き戻すセーブファイルか、Mednafen のものなら --for IMAGE を指定してください。</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.
</source>
        <translation>Mednafen は %1 を実行するときにこれを読み込みます。
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No reader was found: check that it is plugged in and its drive mounted (on Linux, a removable drive, or a folder given with ORVIK_DRIVES), then run the check again.</source>
        <translation>リーダーが見つかりませんでした。リーダーが接続され、そのドライブがマウントされていること (Linux ではリムーバブルドライブ、または ORVIK_DRIVES で指定したフォルダー) を確かめてから、もう一度チェックしてください。</translation>
    </message>
    <message>
        <source>Another program kept the reader busy the whole time: let it finish, then run the check again.</source>
        <translation>チェックの間ずっと、別のプログラムがリーダーを使用していました。その処理が終わってから、もう一度チェックしてください。</translation>
    </message>
    <message>
        <source>The check was stopped before its end; what it found is below.</source>
        <translation>チェックは最後まで行われずに中止されました。それまでにわかったことは下にあります。</translation>
    </message>
    <message>
        <source>The reader was found but does not answer every command (the errors below say why): nothing can be read from it.</source>
        <translation>リーダーは見つかりましたが、応答しないコマンドがあります (理由は下のエラーを参照)。リーダーから何も読み込めません。</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands find another drive first: only one reader may be attached, or give the drive with --drive.</source>
        <translation>検出ではこのリーダーが見つかりますが、カートリッジのコマンドは先に別のドライブを見つけます。リーダーは 1 台だけ接続するか、--drive でドライブを指定してください。</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands do not: its volume label and its identity must both begin with NGP or GEN.</source>
        <translation>検出ではこのリーダーが見つかりますが、カートリッジのコマンドでは見つかりません。ボリュームラベルと識別情報がどちらも NGP または GEN で始まっている必要があります。</translation>
    </message>
    <message>
        <source>The reader answers its commands, but DUMP.ROM could not be read (the errors below say why): backups would fail.</source>
        <translation>リーダーはコマンドに応答しますが、DUMP.ROM を読み込めませんでした (理由は下のエラーを参照)。バックアップは失敗します。</translation>
    </message>
    <message>
        <source>The reader works, but no cartridge header could be read: put the cartridge in again, its contacts clean. An empty slot or a blank cartridge reads this way too.</source>
        <translation>リーダーは動作していますが、カートリッジのヘッダーを読み込めませんでした。端子をきれいにして、カートリッジを差し直してください。スロットが空の場合や未書き込みのカートリッジでも、このように読まれます。</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing untested: the chip did not answer the identifier read (a mask ROM cartridge answers so).</source>
        <translation>このリーダーでバックアップできます。書き込みは未確認です: チップが ID の読み出しに応答しませんでした (マスク ROM のカートリッジはこう応答します)。</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing would be refused: it did not carry out a command file written over in place, which writing relies on.</source>
        <translation>このリーダーでバックアップできますが、書き込みは拒否されます: 書き込みに必要な、その場で上書きしたコマンドファイルをリーダーが実行しませんでした。</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing. Its bus shows chip 0 again at 0x200000, which the tool tells from a second chip.</source>
        <translation>このリーダーでバックアップも書き込みもできます。このリーダーのバスは 0x200000 にもチップ 0 を映しますが、本ツールは 2 個目のチップと区別します。</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing.</source>
        <translation>このリーダーでバックアップも書き込みもできます。</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>drive %1: </source>
        <translation>ドライブ %1: </translation>
    </message>
    <message>
        <source>passed over: nothing is there</source>
        <translation>対象外: 何もありません</translation>
    </message>
    <message>
        <source>passed over: not a removable drive</source>
        <translation>対象外: リムーバブルドライブではありません</translation>
    </message>
    <message>
        <source>passed over: its volume label could not be read</source>
        <translation>対象外: ボリュームラベルを読み込めませんでした</translation>
    </message>
    <message>
        <source>passed over: its volume label &quot;%1&quot; lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>対象外: ボリュームラベル「%1」にリーダーのタグ (NGP または GEN) がありません</translation>
    </message>
    <message>
        <source>passed over: no identity file</source>
        <translation>対象外: 識別ファイルがありません</translation>
    </message>
    <message>
        <source>passed over: its identity file lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>対象外: 識別ファイルにリーダーのタグ (NGP または GEN) がありません</translation>
    </message>
    <message>
        <source>taken as the reader</source>
        <translation>リーダーとして使用</translation>
    </message>
    <message>
        <source>no drive was there to examine</source>
        <translation>調べるドライブがありませんでした</translation>
    </message>
</context>
<context>
    <name>DumpThread</name>
    <message>
        <source>Open device...</source>
        <translation>デバイスを開いています...</translation>
    </message>
    <message>
        <source>Can not open device.</source>
        <translation>デバイスを開けません。</translation>
    </message>
    <message>
        <source>Find: </source>
        <translation>検出: </translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>ファームウェア: </translation>
    </message>
    <message>
        <source>Read serial number...</source>
        <translation>シリアル番号を読み込んでいます...</translation>
    </message>
    <message>
        <source>SN: </source>
        <translation>シリアル番号: </translation>
    </message>
    <message>
        <source>FW: </source>
        <translation>FW: </translation>
    </message>
</context>
<context>
    <name>FlashReport</name>
    <message>
        <source>give the backup another name with --backup-to</source>
        <translation>--backup-to でバックアップに別の名前を付けてください</translation>
    </message>
    <message>
        <source>Image: %1, %L2 bytes
</source>
        <translation>イメージ: %1、%L2 バイト
</translation>
    </message>
    <message>
        <source>Chips: %1
</source>
        <translation>チップ: %1
</translation>
    </message>
    <message>
        <source>Backup: %1
</source>
        <translation>バックアップ: %1
</translation>
    </message>
    <message>
        <source>Blocks: %1 erased and programmed, %2 programmed, %3 skipped (already as the image)</source>
        <translation>ブロック: 消去して書き込み %1、書き込みのみ %2、スキップ %3 (すでにイメージと同じ)</translation>
    </message>
    <message>
        <source>, %1 left alone (system block)</source>
        <translation>、そのまま %1 (システムブロック)</translation>
    </message>
    <message>
        <source>
Bytes programmed: %L1
</source>
        <translation>
書き込んだバイト数: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>書き込みと検証が完了しました。
</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source> Give --system-block to write it too.</source>
        <translation>これも書き込むには --system-block を指定してください。</translation>
    </message>
    <message>
        <source> Give --force-image to write it all the same.</source>
        <translation>それでも書き込むには --force-image を指定してください。</translation>
    </message>
    <message>
        <source> To put its save onto the cartridge: orvik-cart restore-save %1</source>
        <translation>そのセーブをカートリッジに書き戻すには: orvik-cart restore-save %1</translation>
    </message>
</context>
<context>
    <name>FlashWatch</name>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 は空です</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 bytes)</source>
        <translation>%1 はどのカートリッジよりも大きいです (%L2 バイト)</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 は今はイメージではなくセーブファイルです</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 はまだネオジオポケットのプログラムに見えません: %2</translation>
    </message>
    <message>
        <source>%1 Written again and verified: %2, %L3 bytes; blocks: %L4 erased and programmed, %L5 programmed, %L6 skipped</source>
        <translation>%1 書き込み直して検証しました: %2、%L3 バイト。ブロック: 消去して書き込み %L4、書き込みのみ %L5、スキップ %L6</translation>
    </message>
    <message>
        <source>, %L1 left alone (system block)</source>
        <translation>、変更なし %L1 (システムブロック)</translation>
    </message>
    <message>
        <source>; %L1 bytes programmed.</source>
        <translation>。%L1 バイトを書き込みました。</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1。変わるのを待っています。</translation>
    </message>
    <message>
        <source>%1 changed (%L2 bytes): writing the blocks that differ.</source>
        <translation>%1 が変わりました (%L2 バイト)。異なるブロックを書き込みます。</translation>
    </message>
    <message>
        <source>watching %1: each new build is written once it has stayed the same for %2 s. Ctrl-C ends the watch.</source>
        <translation>%1 を監視しています。新しいビルドは、%2 秒間変化がなくなった時点で書き込みます。Ctrl-C で監視を終了します。</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (1 written again).</source>
        <translation>監視を終了しました。カートリッジには最後に書き込んだビルドがあり、検証済みです (書き込み直し 1 回)。</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (%L1 written again).</source>
        <translation>監視を終了しました。カートリッジには最後に書き込んだビルドがあり、検証済みです (書き込み直し %L1 回)。</translation>
    </message>
    <message>
        <source>That backup holds the cartridge as it was before the watch; orvik-cart flash %1 writes this build whole.</source>
        <translation>そのバックアップには監視の前のカートリッジの内容があります。orvik-cart flash %1 でこのビルド全体を書き込めます。</translation>
    </message>
    <message>
        <source>the watch ended after 1 written again.</source>
        <translation>書き込み直し 1 回の後、監視を終了しました。</translation>
    </message>
    <message>
        <source>the watch ended after %L1 written again.</source>
        <translation>書き込み直し %L1 回の後、監視を終了しました。</translation>
    </message>
</context>
<context>
    <name>FlashWords</name>
    <message>
        <source>chip %1 block %2 (%3-%4)</source>
        <translation>チップ %1 ブロック %2 (%3-%4)</translation>
    </message>
    <message>
        <source>chip %1 %2, %L3 KiB</source>
        <translation>チップ %1 %2、%L3 KiB</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>リーダーを使用できませんでした: %1。</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>リーダーが見つかりません: ボリュームラベルと O-DRIVER.DMP がともに NGP または GEN で始まるリムーバブルドライブがありません。</translation>
    </message>
    <message>
        <source>The image could not be read: %1.</source>
        <translation>イメージを読み込めませんでした: %1。</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to write.</source>
        <translation>%1 は空です。書き込むものがありません。</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 KiB).</source>
        <translation>%1 はどのカートリッジ (%L2 KiB) よりも大きいサイズです。</translation>
    </message>
    <message>
        <source>%1 is %L2 bytes, more than the cartridge&apos;s flash chips hold (%L3 bytes).</source>
        <translation>%1 は %L2 バイトで、カートリッジのフラッシュチップの容量 (%L3 バイト) を超えています。</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1; nothing was changed.</source>
        <translation>DUMP.ROM を読み込めませんでした%1。何も変更されていません。</translation>
    </message>
    <message>
        <source>The cartridge has no flash chip that can be written: chip %1 answered %2, which is no known flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed.</source>
        <translation>このカートリッジには書き込めるフラッシュチップがありません: チップ %1 の応答は %2 で、既知のフラッシュチップではありません (マスク ROM のカートリッジは自身のバイト列を返します)。何も変更されていません。</translation>
    </message>
    <message>
        <source>A flash chip did not answer the identifier read and the reset as it did a moment before, so the reader or the chip does not take the commands writing needs. Nothing was changed.</source>
        <translation>フラッシュチップが ID の読み出しとリセットに、直前と同じようには応答しませんでした。リーダーかチップが、書き込みに必要なコマンドを受け付けません。何も変更されていません。</translation>
    </message>
    <message>
        <source>%1 exists; %2. Nothing was changed.</source>
        <translation>%1 はすでにあります。%2。何も変更されていません。</translation>
    </message>
    <message>
        <source>The backup could not be written: %1. Nothing was changed.</source>
        <translation>バックアップを書き出せませんでした: %1。何も変更されていません。</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so no backup of it can be trusted. Nothing was changed; cleaning the cartridge&apos;s contacts may help.</source>
        <translation>カートリッジを 2 回読み込んだ結果がオフセット %1 から食い違うため、そのバックアップは信頼できません。何も変更されていません。カートリッジの端子を掃除すると直ることがあります。</translation>
    </message>
    <message>
        <source>Stopped after the block in progress was written and verified.</source>
        <translation>書き込み中のブロックの書き込みと検証を終えてから中止しました。</translation>
    </message>
    <message>
        <source>Stopped; nothing was changed.</source>
        <translation>中止しました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The reader failed%1 while the written range was read for the last comparison.</source>
        <translation>書き込んだ範囲を最後の比較のために読み込んでいる間に、リーダーが失敗しました%1。</translation>
    </message>
    <message>
        <source>The reader failed%1; writing stopped at once.</source>
        <translation>リーダーが失敗しました%1。書き込みはただちに中止されました。</translation>
    </message>
    <message>
        <source>%1 still differs from %2 at %3 after a second try; the chip was reset and writing stopped.</source>
        <translation>再試行しても %1 は %3 で%2と食い違っています。チップをリセットし、書き込みを中止しました。</translation>
    </message>
    <message>
        <source>%1 is write-protected: it ignored every erase and program. Writing stopped; the block holds what it held.</source>
        <translation>%1 は書き込み禁止です: 消去と書き込みをすべて無視しました。書き込みを中止しました。このブロックの内容は元のままです。</translation>
    </message>
    <message>
        <source>The last comparison of the written range found the cartridge differs from %1 at %2.</source>
        <translation>書き込んだ範囲の最後の比較で、カートリッジが %2 で%1と食い違っていることがわかりました。</translation>
    </message>
    <message>
        <source>The change was not confirmed; nothing was changed.</source>
        <translation>変更は確認されませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was backed up, first at offset %1: it was changed or replaced while the question was open. Nothing was changed.</source>
        <translation>カートリッジの内容がオフセット %1 からバックアップしたときと違っています: 確認の間にカートリッジが変更されたか、差し替えられました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The backup is in %1.</source>
        <translation>バックアップは %1 にあります。</translation>
    </message>
    <message>
        <source>Blocks written: none.</source>
        <translation>書き込んだブロック: なし。</translation>
    </message>
    <message>
        <source>Blocks written: %1.</source>
        <translation>書き込んだブロック: %1。</translation>
    </message>
    <message>
        <source>Every other block holds what it held before.</source>
        <translation>ほかのブロックはすべて元の内容のままです。</translation>
    </message>
    <message>
        <source>To put the cartridge back as it was: %1</source>
        <translation>カートリッジを元に戻すには: %1</translation>
    </message>
    <message>
        <source>The image differs from the cartridge in the system block, which the console tests at every boot; it was left as it is.</source>
        <translation>イメージはシステムブロック (本体が起動のたびに確認するブロック) がカートリッジと異なります。システムブロックはそのままにしました。</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was changed.</source>
        <translation>リーダーにコマンドを送れなかったため%1、カートリッジのチップの応答がわかりません。リーダーが接続され、そのドライブに書き込めることを確かめてください。何も変更されていません。</translation>
    </message>
    <message>
        <source>Stopped at a second request once the erase of %1 had ended; that block was left erased, not programmed.</source>
        <translation>2 回目の指示により、%1 の消去が終わった時点で中止しました。このブロックは消去されたままで、書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 was still erasing after %L2 s, twice the slowest erase of these chips; writing stopped. The chip may go on erasing: unplug the reader and plug it in again before the cartridge is put back.</source>
        <translation>%1 は %L2 秒 (このチップの最も遅い消去時間の 2 倍) たっても消去中のままでした。書き込みを中止しました。チップは消去を続けている可能性があります。カートリッジを元に戻す前に、リーダーを取り外してから接続し直してください。</translation>
    </message>
    <message>
        <source>May be half-written: %1%2; erase and write it again.</source>
        <translation>書き込みが途中の可能性があります: %1%2。消去して、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>, the system block, which the console tests at every boot</source>
        <translation> (本体が起動のたびに確認するシステムブロック)</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2. Nothing was changed.</source>
        <translation>%1 はネオジオポケットのプログラムには見えません: %2。何も変更されていません。</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Nothing was changed.</source>
        <translation>%1 はイメージではなくセーブファイルです。何も変更されていません。</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was last written onto it, first at offset %1: it was swapped or changed since. Nothing was changed.</source>
        <translation>カートリッジの内容が最後に書き込んだものと違っています (最初の違いはオフセット %1)。その後に交換されたか、変更されました。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>Gui</name>
    <message>
        <source>Can not found device.</source>
        <translation>デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>--Device information--</source>
        <translation>--デバイス情報--</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>デバイス: </translation>
    </message>
    <message>
        <source>Can not Detected Cartridge info.</source>
        <translation>カートリッジの情報を検出できません。</translation>
    </message>
    <message>
        <source>--Flash cart information--</source>
        <translation>--フラッシュカートリッジ情報--</translation>
    </message>
    <message>
        <source>Flash type: Brisek.</source>
        <translation>フラッシュの種類: Brisek。</translation>
    </message>
    <message>
        <source>Flash type: Orvik V1.</source>
        <translation>フラッシュの種類: Orvik V1。</translation>
    </message>
    <message>
        <source>Flash size: 32mbit.</source>
        <translation>フラッシュのサイズ: 32 Mbit。</translation>
    </message>
    <message>
        <source>Can not detected cartridge info
</source>
        <translation>カートリッジの情報を検出できません
</translation>
    </message>
    <message>
        <source>Cartridge is blank or no cartridge!</source>
        <translation>カートリッジが未書き込みか、差し込まれていません!</translation>
    </message>
    <message>
        <source>--Game cart information--</source>
        <translation>--ゲームカートリッジ情報--</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>タイトル (英語): </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル: </translation>
    </message>
    <message>
        <source>SIZE: </source>
        <translation>サイズ: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>システム: </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
</context>
<context>
    <name>ImageFaults</name>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>「%1」または「%2」</translation>
    </message>
    <message>
        <source>it is a save file (it begins with the save format&apos;s mark), not an image</source>
        <translation>イメージではなくセーブファイルです (セーブ形式の印で始まっています)</translation>
    </message>
    <message>
        <source>it does not begin with the licence text the console checks at start-up (%1)</source>
        <translation>本体が起動時に確かめるライセンス文 (%1) で始まっていません</translation>
    </message>
    <message>
        <source>its licence text reads &quot;%1&quot;, where the console checks for %2</source>
        <translation>ライセンス文が「%1」になっていますが、本体が確かめるのは %2 です</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the licence text the console checks</source>
        <translation>%L1 バイトで終わっていて、本体が確かめるライセンス文の途中です</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the header (its fields take the first %L2)</source>
        <translation>%L1 バイトで終わっていて、ヘッダーの途中です (ヘッダーの項目は最初の %L2 バイト)</translation>
    </message>
    <message>
        <source>its start address %1 is outside the cartridge&apos;s window on the console&apos;s bus (0x200000-0x3fffff, and 0x800000-0x9fffff for a second chip)</source>
        <translation>開始アドレス %1 が本体のバス上のカートリッジの範囲 (0x200000-0x3fffff、2 個目のチップは 0x800000-0x9fffff) の外です</translation>
    </message>
    <message>
        <source>its start address %1 lies past the image&apos;s end (%L2 bytes)</source>
        <translation>開始アドレス %1 がイメージの終わり (%L2 バイト) より後ろです</translation>
    </message>
    <message>
        <source>its system byte is 0x%1, which the console does not know (0x00 monochrome, 0x10 colour)</source>
        <translation>システムバイトが 0x%1 で、本体が知らない値です (0x00 はモノクロ、0x10 はカラー)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>LogNotices</name>
    <message>
        <source>Waiting for a reader...</source>
        <translation>リーダーを待っています...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to 1 second...</source>
        <translation>リーダーは別の処理で使用中です。最大 1 秒待ちます...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to %L1 seconds...</source>
        <translation>リーダーは別の処理で使用中です。最大 %L1 秒待ちます...</translation>
    </message>
</context>
<context>
    <name>MednafenWords</name>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and no mednafen.exe is on the PATH. Set MEDNAFEN_HOME to the folder Mednafen is in.</source>
        <translation>Mednafen のフォルダーが見つかりません。MEDNAFEN_HOME も HOME も設定されておらず、PATH に mednafen.exe もありません。MEDNAFEN_HOME に Mednafen のあるフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and the user has no home folder. Set MEDNAFEN_HOME to Mednafen&apos;s folder.</source>
        <translation>Mednafen のフォルダーが見つかりません。MEDNAFEN_HOME も HOME も設定されておらず、ユーザーにホームフォルダーもありません。MEDNAFEN_HOME に Mednafen のフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 is no image of a cartridge: it holds %L2 bytes.</source>
        <translation>%1 はカートリッジのイメージではありません: %L2 バイトです。</translation>
    </message>
    <message>
        <source>%1 is a save file, not the image Mednafen runs.</source>
        <translation>%1 は Mednafen が実行するイメージではなく、セーブファイルです。</translation>
    </message>
    <message>
        <source>Mednafen is set to name saves &quot;%1&quot; (filesys.fname_sav in %2); only its default, %3, is known here.</source>
        <translation>Mednafen のセーブ名の設定が「%1」になっています (%2 の filesys.fname_sav)。ここで扱えるのは既定の %3 だけです。</translation>
    </message>
    <message>
        <source>looked for %1 and %2</source>
        <translation>%1 と %2 を探しました</translation>
    </message>
    <message>
        <source>looked for %1</source>
        <translation>%1 を探しました</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Bad drive &apos;%1&apos;: expected one letter from A to Z.</source>
        <translation>ドライブ &apos;%1&apos; が正しくありません: A から Z までの 1 文字を指定してください。</translation>
    </message>
    <message>
        <source>Bad wait &apos;%1&apos;: expected a number of seconds, or nothing to wait until a reader appears.</source>
        <translation>待ち時間 &apos;%1&apos; が正しくありません: 秒数を指定するか、リーダーが現れるまで待つには何も指定しないでください。</translation>
    </message>
    <message>
        <source>Bad busy wait &apos;%1&apos;: expected a number of seconds from 0 to %L2.</source>
        <translation>使用中の待ち時間 &apos;%1&apos; が正しくありません: 0 から %L2 までの秒数を指定してください。</translation>
    </message>
    <message>
        <source>Bad size &apos;%1&apos;: expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M.</source>
        <translation>サイズ &apos;%1&apos; が正しくありません: 512K、1M、2M、4M、または 4M までの 1024 の倍数のバイト数を指定してください。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Missing command: %1.</source>
        <translation>コマンドがありません: %1 のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;: expected %2.</source>
        <translation>不明なコマンド &apos;%1&apos;: %2 のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>余分な引数 &apos;%1&apos; があります。</translation>
    </message>
    <message>
        <source>An empty argument (&apos;&apos;) names nothing.</source>
        <translation>空の引数 (&apos;&apos;) は何も指しません。</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 が 2 回以上指定されています。</translation>
    </message>
    <message>
        <source>--%1 is an option of %2.</source>
        <translation>--%1 は %2 のオプションです。</translation>
    </message>
    <message>
        <source>Bad settle time &apos;%1&apos;: expected seconds from 0 to %L2, such as 1 or 0.5.</source>
        <translation>待ち時間「%1」が不正です: 0 から %L2 までの秒数 (1 や 0.5 など) を指定してください。</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>the image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>セーブ</translation>
    </message>
    <message>
        <source>orvik-cart: Every block is written; the last comparison with %1 is under way, and the run ends with it.</source>
        <translation>orvik-cart: すべてのブロックは書き込み済みです。%1との最後の比較を行っており、それで処理は終わります。</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping; nothing on the cartridge has been changed by this run yet.</source>
        <translation>orvik-cart: 中止します。この処理ではまだカートリッジを何も変更していません。</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping now would leave the block at %1 half-programmed, so it is finished and verified first.</source>
        <translation>orvik-cart: 今止めると %1 のブロックが書き込み途中になるため、先に書き込みと検証を終えます。</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the block at %1 is written and verified; Ctrl-C again stops before it is programmed, where that has not begun.</source>
        <translation>orvik-cart: %1 のブロックの書き込みと検証が終わったら中止します。もう一度 Ctrl-C を押すと、まだ書き込みが始まっていなければ、書き込む前に中止します。</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the erase of the block at %1 has ended, which no chip can cut short; it is then left erased, holding neither what it held nor %2, and the command printed at the end puts the cartridge back.</source>
        <translation>orvik-cart: %1 のブロックの消去 (どのチップも途中で止められません) が終わったら中止します。このブロックは消去されたままになり、元の内容も%2の内容も残りません。最後に表示されるコマンドでカートリッジを元に戻せます。</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping before the block at %1 is programmed; it holds what it held.</source>
        <translation>orvik-cart: %1 のブロックに書き込む前に中止します。このブロックは元の内容のままです。</translation>
    </message>
    <message>
        <source>reading the cartridge for the backup</source>
        <translation>バックアップのためにカートリッジを読み込み中</translation>
    </message>
    <message>
        <source>reading it again to compare</source>
        <translation>比較のためもう一度読み込み中</translation>
    </message>
    <message>
        <source>comparing the written range with %1</source>
        <translation>書き込んだ範囲を%1と比較中</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>erasing %1</source>
        <translation>%1 を消去中</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>%1 に書き込み中</translation>
    </message>
    <message>
        <source>verifying %1</source>
        <translation>%1 を検証中</translation>
    </message>
    <message>
        <source>%1, %L2 of %L3 bytes</source>
        <translation>%1、%L3 バイト中 %L2 バイト</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1、残り %2</translation>
    </message>
</context>
<context>
    <name>RunLines</name>
    <message>
        <source>&gt;Failure!</source>
        <translation>&gt;失敗!</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功!</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>Records: none.
</source>
        <translation>レコード: なし。
</translation>
    </message>
    <message>
        <source>  %1  %L2 bytes
</source>
        <translation>  %1  %L2 バイト
</translation>
    </message>
    <message>
        <source>Records: %L1, %L2 bytes, at console addresses:
</source>
        <translation>レコード: %L1 個、%L2 バイト。本体のアドレス:
</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%L3 KiB at %4)</source>
        <translation>チップ %1 ブロック %2 (%4 から %L3 KiB)</translation>
    </message>
    <message>
        <source>Taken: the blocks games usually save to, whole: %1.
A game that saves elsewhere needs --clean IMAGE, an image of the same game without a save.
</source>
        <translation>取得: ゲームが通常セーブに使うブロックの全体: %1。
ほかの場所にセーブするゲームには、--clean IMAGE (同じゲームのセーブのないイメージ) が必要です。
</translation>
    </message>
    <message>
        <source>Clean image: %1, %2.
</source>
        <translation>クリーンイメージ: %1、%2。
</translation>
    </message>
    <message>
        <source>on no list of known images</source>
        <translation>既知イメージのどのリストにもありません</translation>
    </message>
    <message>
        <source>The cartridge holds the clean image&apos;s bytes outside its system blocks: it holds no save.
</source>
        <translation>カートリッジのシステムブロック以外の内容はクリーンイメージと同じです。セーブはありません。
</translation>
    </message>
    <message>
        <source>A system block differs from the clean image; a save never takes it.
</source>
        <translation>システムブロックがクリーンイメージと異なりますが、セーブには含めません。
</translation>
    </message>
    <message>
        <source>Mednafen&apos;s</source>
        <translation>Mednafen</translation>
    </message>
    <message>
        <source>RACE&apos;s</source>
        <translation>RACE</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 is not a save file: %2. Nothing was sent to the cartridge.</source>
        <translation>%1 はセーブファイルではありません: %2。カートリッジには何も送っていません。</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge: %2. Nothing was changed.</source>
        <translation>%1 はこのカートリッジに合いません: %2。何も変更されていません。</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>セーブ</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, 1 record
</source>
        <translation>セーブファイル: %1、%2 形式、1 レコード
</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, %L3 records
</source>
        <translation>セーブファイル: %1、%2 形式、%L3 レコード
</translation>
    </message>
    <message>
        <source>Chips: %1
</source>
        <translation>チップ: %1
</translation>
    </message>
    <message>
        <source>Backup: %1, %2 layout, the blocks below as they were
</source>
        <translation>バックアップ: %1、%2 形式、下のブロックの元の内容
</translation>
    </message>
    <message>
        <source>Blocks: %1
</source>
        <translation>ブロック: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Of them: %1 erased and programmed, %2 programmed, %3 skipped (already as the save)
</source>
        <translation>内訳: 消去して書き込み %1、書き込みのみ %2、スキップ %3 (すでにセーブと同じ)
</translation>
    </message>
    <message>
        <source>Bytes programmed: %L1
</source>
        <translation>書き込んだバイト数: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>書き込みと検証が完了しました。
</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>ファイル: %1
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2 in its flash chips
</source>
        <translation>カートリッジ: %1、フラッシュチップに %2
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>検証: このイメージは %1 です。
</translation>
    </message>
    <message>
        <source>Verified: no list of known images has this image; a second read gave the same bytes.
</source>
        <translation>検証: 既知イメージのどのリストにもこのイメージはありませんが、2 回目の読み込みで同じバイト列が得られました。
</translation>
    </message>
    <message>
        <source>No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it holds no save.</source>
        <translation>フラッシュチップが応答しませんでした: このカートリッジはマスク ROM か、チップが不明なため、セーブはありません。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 has %L2 bytes and the cartridge %L3: it is not an image of this cartridge.</source>
        <translation>%1 は %L2 バイト、カートリッジは %L3 バイトです。このカートリッジのイメージではありません。</translation>
    </message>
    <message>
        <source>%1 has another header than the cartridge: it is an image of another game or version.</source>
        <translation>%1 のヘッダーはカートリッジと異なります。別のゲームか、別のバージョンのイメージです。</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold this save: %1; nothing was written.</source>
        <translation>このセーブは、Mednafen が読み込めるどのセーブファイルにも収まりません: %1。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 はすでにあります。置き換えるには --force を指定してください。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>中止しました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is the clean image itself; the save goes to another file. Nothing was written.</source>
        <translation>%1 はクリーンイメージそのものです。セーブは別のファイルに書き出してください。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the one the save is for. Nothing was changed.</source>
        <translation>カートリッジのヘッダーがイメージのものと違います。セーブの対象とは別のゲームかバージョンが入っています。何も変更されていません。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the image the save is for. Nothing was written.</source>
        <translation>カートリッジのヘッダーがイメージのものと違います。セーブの対象のイメージとは別のゲームかバージョンが入っています。何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>find the reader; report its label, firmware, serial number and board</source>
        <translation>リーダーを探し、ラベル、ファームウェア、シリアル番号、基板を表示する</translation>
    </message>
    <message>
        <source>report the cartridge: flash chip, header and game</source>
        <translation>カートリッジを調べる: フラッシュチップ、ヘッダー、ゲーム</translation>
    </message>
    <message>
        <source>check the reader for a bug report, changing nothing on the cartridge: how its drive is reached, each command&apos;s round trip, the speed of its window, what answers the identifier reads, whether a command file written over is carried out</source>
        <translation>不具合報告のためにリーダーを調べる (カートリッジは何も変更しない): ドライブへのアクセス方法、各コマンドの往復時間、ウィンドウの速度、ID の読み出しへの応答、上書きしたコマンドファイルが実行されるか</translation>
    </message>
    <message>
        <source>examine only this drive (A to Z)</source>
        <translation>このドライブ (A から Z) だけを調べる</translation>
    </message>
    <message>
        <source>print one JSON object instead of the log</source>
        <translation>ログの代わりに JSON オブジェクトを 1 つ出力する</translation>
    </message>
    <message>
        <source>say on standard error why each drive examined was passed over</source>
        <translation>調べたドライブを対象外とした理由を標準エラーに出力する</translation>
    </message>
    <message>
        <source>wait for a reader to appear, at most SECONDS if given</source>
        <translation>リーダーが現れるまで待つ (指定すれば最大 SECONDS 秒)</translation>
    </message>
    <message>
        <source>wait at most SECONDS for a reader that another run holds before giving up (10 by default; 0 gives up at once)</source>
        <translation>別の処理が使用中のリーダーを、あきらめるまで最大 SECONDS 秒待つ (既定は 10、0 ですぐにあきらめる)</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>このヘルプを表示する</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>バージョンを表示する</translation>
    </message>
    <message>
        <source>the cartridge&apos;s size (512K, 1M, 2M, 4M, or bytes, KiB with K or MiB with M), where neither its flash chips nor the catalogue tell it</source>
        <translation>フラッシュチップからもカタログからもわからないときのカートリッジのサイズ (512K、1M、2M、4M、またはバイト数。K は KiB、M は MiB)</translation>
    </message>
    <message>
        <source>write the backup made before any change to FILE (flash: by default the name backup would choose, with -before-flash before its extension; restore-save: FILE&apos;s name with -before-restore); never replaces a file</source>
        <translation>変更の前に作るバックアップを FILE に書き出す (flash の既定: backup が選ぶ名前の拡張子の前に -before-flash、restore-save の既定: FILE の名前に -before-restore)。既存のファイルは置き換えない</translation>
    </message>
    <message>
        <source>write the chips&apos; system block too, which the console tests at every boot</source>
        <translation>本体が起動のたびに確認する、チップのシステムブロックも書き込む</translation>
    </message>
    <message>
        <source>an image of the same game without a save (an earlier backup, or any image on the list of known images): the save is the pages that differ from it</source>
        <translation>同じゲームのセーブのないイメージ (以前のバックアップ、または既知イメージのリストにある任意のイメージ)。これと異なるページをセーブとする</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>%1 のオプション</translation>
    </message>
    <message>
        <source>Usage: orvik-cart [options] &lt;command&gt;

Reads the Orvik USB cartridge reader from a terminal or a script.

Commands:
</source>
        <translation>使い方: orvik-cart [options] &lt;command&gt;

Orvik USB カートリッジリーダーを端末やスクリプトから読み込みます。

コマンド:
</translation>
    </message>
    <message>
        <source>With --json, standard output holds one JSON object, also for these errors.</source>
        <translation>--json を指定すると、これらのエラーの場合も標準出力には JSON オブジェクトが 1 つ出力されます。</translation>
    </message>
    <message>
        <source>copy the whole cartridge to FILE (by default named as the list that verifies it names it, else after the game), checked against lists of known images or read twice and compared</source>
        <translation>カートリッジ全体を FILE (省略時は照合できたリストでの名前、なければゲーム名) にコピーし、既知イメージのリストと照合するか、2 回読み込んで比較する</translation>
    </message>
    <message>
        <source>read the whole cartridge as backup does and compare it with IMAGE: exit 0 the same, 1 different, with the blocks that differ</source>
        <translation>backup と同じくカートリッジ全体を読み込み、IMAGE と比較する: 同じなら終了ステータス 0、異なれば 1 で、異なるブロックを表示する</translation>
    </message>
    <message>
        <source>known images from FILE too, before the built-in list: a Logiqx XML or ClrMamePro DAT, a MAME software list, the built-in list&apos;s tab-separated format, or a zip holding one; as often as wanted</source>
        <translation>内蔵リストより先に FILE からも既知イメージを読み込む: Logiqx XML か ClrMamePro の DAT、MAME のソフトウェアリスト、内蔵リストと同じタブ区切り形式、またはそれを含む zip。何回でも指定できる</translation>
    </message>
    <message>
        <source>write the report to FILE too, whole or not at all; an existing FILE only with --force (backup: the dump report, plain text: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time; diagnose: its report, as JSON with --json)</source>
        <translation>レポートを FILE にも書き出す。全体を書き出すか、何も書かないかのどちらか。既存の FILE は --force のときだけ置き換える (backup: ダンプレポート。リーダー、カートリッジ、イメージのハッシュ、検証結果、読み込み時間のテキスト。diagnose: 診断レポート。--json のときは JSON)</translation>
    </message>
    <message>
        <source>replace FILE (and the --report file) if it exists and is a file or a link</source>
        <translation>FILE (と --report のファイル) がすでにあり、ファイルかリンクであれば置き換える</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the reader or the cartridge could not be read, a command did not reach the reader or its reply could not be read, or the run was stopped (backup, backup-save: also reads that differ, or a DUMP.ROM shorter than the cartridge; flash, restore-save: also a failure once writing began; diagnose: also a reader the cartridge commands cannot find or read); 2 a usage error (backup, backup-save: also an existing FILE without --force, one --force does not replace or one the command reads, and diagnose an existing --report FILE; backup: a size that only --size can tell; flash, restore-save: anything refused before a change); 3 the output could not be written.</source>
        <translation>終了ステータス: 0 成功。1 リーダーかカートリッジを読み込めなかった、コマンドがリーダーに届かなかったか応答を読み込めなかった、または中止された (backup、backup-save: 読み込み結果の食い違いや、カートリッジより短い DUMP.ROM も含む。flash、restore-save: 書き込み開始後の失敗も含む。diagnose: カートリッジのコマンドで見つからない、または読み込めないリーダーも含む)。2 使い方の誤り (backup、backup-save: --force なしで FILE がすでにある場合、--force でも置き換えない FILE やコマンドが読み込む FILE の場合、diagnose: --report の FILE がすでにある場合も含む。backup: --size でしかわからないサイズ。flash、restore-save: 変更前に拒否されたすべての場合)。3 出力を書き込めなかった。</translation>
    </message>
    <message>
        <source>Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and restore-save finish the block they write, or, at a second Ctrl-C, stop before it is programmed where that has not begun.</source>
        <translation>Ctrl-C、SIGTERM、SIGHUP は、次の安全な時点でコマンドを止めます: flash と restore-save は書き込み中のブロックを最後まで書き込みます。もう一度 Ctrl-C を押すと、まだ書き込みが始まっていなければ、そのブロックに書き込む前に止めます。</translation>
    </message>
    <message>
        <source>write IMAGE, once its header looks like a NEO GEO Pocket program&apos;s, onto the rewritable cartridge: the whole cartridge backed up first, then only the blocks that differ, each read back and compared</source>
        <translation>IMAGE のヘッダーがネオジオポケットのプログラムらしければ、書き換え可能なカートリッジに書き込みます。まずカートリッジ全体をバックアップし、異なるブロックだけを書き込んで、それぞれ読み戻して比較します</translation>
    </message>
    <message>
        <source>copy the save on the cartridge to FILE, or with --for IMAGE to where Mednafen looks for IMAGE&apos;s save, a save file that Mednafen loads: the pages that differ from --clean IMAGE, or else the blocks games usually save to</source>
        <translation>カートリッジのセーブを FILE に (--for IMAGE なら Mednafen が IMAGE のセーブを探す場所に) Mednafen が読み込めるセーブファイルとしてコピーします。--clean IMAGE と異なるページ、なければゲームが通常セーブに使うブロックです</translation>
    </message>
    <message>
        <source>put the save in FILE (Mednafen&apos;s or RACE&apos;s layout), or with --for IMAGE Mednafen&apos;s save of IMAGE, onto the cartridge: the blocks it touches saved to a backup save file first, then each written and read back</source>
        <translation>FILE のセーブ (Mednafen か RACE の形式)、または --for IMAGE なら Mednafen の IMAGE のセーブをカートリッジに書き戻します。セーブが書き込むブロックをまずバックアップのセーブファイルに保存し、それぞれ書き込んで読み戻します</translation>
    </message>
    <message>
        <source>write IMAGE even where its header does not look like a NEO GEO Pocket program&apos;s</source>
        <translation>ヘッダーがネオジオポケットのプログラムらしくなくても IMAGE を書き込む</translation>
    </message>
    <message>
        <source>after the write, wait for IMAGE to change and write the blocks that differ again, each time, until Ctrl-C</source>
        <translation>書き込みの後、IMAGE が変わるのを待ち、変わるたびに異なるブロックを書き込み直す (Ctrl-C まで)</translation>
    </message>
    <message>
        <source>with --watch: how long IMAGE must stay the same before it is written (1 by default)</source>
        <translation>--watch と一緒に: IMAGE を書き込む前に、変化がないまま待つ時間 (既定は 1)</translation>
    </message>
    <message>
        <source>the save Mednafen keeps for IMAGE, in its save folder: backup-save writes it there, restore-save takes it from there (without FILE); the cartridge must hold IMAGE&apos;s game</source>
        <translation>Mednafen がセーブフォルダーに保存している IMAGE のセーブ: backup-save はそこに書き出し、restore-save はそこから読み込みます (FILE なしの場合)。カートリッジには IMAGE のゲームが入っている必要があります</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>チップ %1 ブロック %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, first at %2</source>
        <translation>%1: 1 バイトが異なります (%2)</translation>
    </message>
    <message>
        <source>%1: %L2 bytes differ, first at %3</source>
        <translation>%1: %L2 バイトが異なります (最初は %3)</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>消去済みのフラッシュチップと同じく、すべて 0xFF</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>すべて 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Image: %1, %2
</source>
        <translation>イメージ: %1、%2
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2, from %3
</source>
        <translation>カートリッジ: %1、%2、%3による
</translation>
    </message>
    <message>
        <source>Known: the cartridge holds %1.
</source>
        <translation>既知: カートリッジの内容は %1 です。
</translation>
    </message>
    <message>
        <source>Same: the cartridge holds the image, byte for byte.
</source>
        <translation>一致: カートリッジの内容はイメージとバイト単位で一致します。
</translation>
    </message>
    <message>
        <source>Different: the first %1 are the same, but the sizes differ.
</source>
        <translation>不一致: 先頭の %1 は同じですが、サイズが異なります。
</translation>
    </message>
    <message>
        <source>Different: 1 block differs:
</source>
        <translation>不一致: 1 ブロックが異なります:
</translation>
    </message>
    <message>
        <source>Different: %L1 blocks differ:
</source>
        <translation>不一致: %L1 ブロックが異なります:
</translation>
    </message>
    <message>
        <source>  and %L1 more
</source>
        <translation>  ほか %L1 ブロック
</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more from %2, past the image&apos;s end: %3.
</source>
        <translation>カートリッジにはイメージの終端を過ぎた %2 から、さらに %1 あります: %3。
</translation>
    </message>
    <message>
        <source>The image holds %1 more from %2, past the cartridge&apos;s end: %3.
</source>
        <translation>イメージにはカートリッジの終端を過ぎた %2 から、さらに %1 あります: %3。
</translation>
    </message>
    <message>
        <source>%1 cannot be compared with: %2.</source>
        <translation>%1 とは比較できません: %2。</translation>
    </message>
</context>
<context>
    <name>VerifyRun</name>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>it is larger than any cartridge</source>
        <translation>どのカートリッジよりも大きいサイズです</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvik Cart Manager: backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images and saves onto rewritable ones, from a window. It finds the reader by itself once it is plugged in.</source>
        <translation>Orvik Cart Manager: Orvik USB カートリッジリーダーでネオジオポケットのカートリッジをバックアップし、既知イメージのリストと照合して検証します。書き換え可能なカートリッジにはイメージやセーブを書き込みます。すべてウィンドウから操作できます。リーダーを接続すると自動で見つけます。</translation>
    </message>
</context>
<context>
    <name>orvik::manager</name>
    <message>
        <source>&quot;%1&quot; of the %2 list</source>
        <translation>%2 リストの「%1」</translation>
    </message>
    <message>
        <source> The cartridge is unchanged.</source>
        <translation>カートリッジは変更されていません。</translation>
    </message>
    <message>
        <source>Verified: the image is %1.</source>
        <translation>検証済み: このイメージは %1 です。</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>%1 にバックアップしました。</translation>
    </message>
    <message>
        <source>The reader could not be had.</source>
        <translation>リーダーを使用できませんでした。</translation>
    </message>
    <message>
        <source>No reader found.</source>
        <translation>リーダーが見つかりません。</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>カートリッジを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The cartridge has no valid header.</source>
        <translation>カートリッジに有効なヘッダーがありません。</translation>
    </message>
    <message>
        <source>%1 was kept.</source>
        <translation>%1 はそのままにしました。</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup.</source>
        <translation>バックアップ中に同じ名前のファイルが作られました。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>DUMP.ROM is shorter than the cartridge.</source>
        <translation>DUMP.ROM がカートリッジより短くなっています。</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ.</source>
        <translation>カートリッジを 2 回読み込んだ結果が食い違います。</translation>
    </message>
    <message>
        <source>Backup stopped.</source>
        <translation>バックアップを中止しました。</translation>
    </message>
    <message>
        <source>Stopped as asked.</source>
        <translation>指示どおり中止しました。</translation>
    </message>
    <message>
        <source>The size chosen is %1, but the cartridge tells %2; reading %1.</source>
        <translation>選んだサイズは %1 ですが、カートリッジの示すサイズは %2 です。%1 を読み込みます。</translation>
    </message>
    <message>
        <source>from its flash chips</source>
        <translation>フラッシュチップによる</translation>
    </message>
    <message>
        <source>from the catalogue</source>
        <translation>カタログによる</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>指定による</translation>
    </message>
    <message>
        <source>verified: the image is &quot;%1&quot; of the %2 list</source>
        <translation>検証済み: このイメージは %2 リストの「%1」です</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge %3?</source>
        <translation>%2 をカートリッジ「%3」に%1ますか?</translation>
    </message>
    <message>
        <source>The cartridge already holds these bytes: nothing will be erased or written.</source>
        <translation>カートリッジはすでにこの内容です。何も消去も書き込みもしません。</translation>
    </message>
    <message>
        <source>1 block will be erased and %1 written.</source>
        <translation>1 ブロックを消去し、%1 を書き込みます。</translation>
    </message>
    <message>
        <source>%L1 blocks will be erased and %2 written.</source>
        <translation>%L1 ブロックを消去し、%2 を書き込みます。</translation>
    </message>
    <message>
        <source>What the cartridge holds now has been saved in %1, from which it can be put back.</source>
        <translation>カートリッジの今の内容は %1 に保存しました。ここから元に戻せます。</translation>
    </message>
    <message>
        <source>The image&apos;s system block (the last block of a chip) differs from the cartridge&apos;s. The console checks that block every time it starts, so a wrong one can leave the cartridge unable to start: it is left as it is unless you tick the box below. The figures above do not count it.</source>
        <translation>イメージのシステムブロック (チップの最後のブロック) がカートリッジのものと異なります。本体は起動のたびにこのブロックを確認するため、誤った内容だとカートリッジが起動しなくなることがあります。下のチェックボックスをオンにしない限り、このブロックはそのままにします。上の数字にはこのブロックを含めていません。</translation>
    </message>
    <message>
        <source>Asking the reader</source>
        <translation>リーダーに問い合わせ中</translation>
    </message>
    <message>
        <source>Reading the cartridge</source>
        <translation>カートリッジを読み込み中</translation>
    </message>
    <message>
        <source>Reading it again to compare</source>
        <translation>比較のためもう一度読み込み中</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>消去中</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <translation>残り約 %L1 秒</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <translation>残り約 %L1 分</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 バイト</translation>
    </message>
    <message>
        <source>%L1 KiB</source>
        <translation>%L1 KiB</translation>
    </message>
    <message>
        <source>%L1 MiB</source>
        <translation>%L1 MiB</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %3 中 %2</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>、%1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 レコード</translation>
    </message>
    <message>
        <source>%L1 records</source>
        <translation>%L1 レコード</translation>
    </message>
    <message>
        <source>Save backed up to %1.</source>
        <translation>セーブを %1 にバックアップしました。</translation>
    </message>
    <message>
        <source>%1 of the save of %2, in Mednafen&apos;s layout.</source>
        <translation>%2 のセーブの %1 を Mednafen 形式で保存しました。</translation>
    </message>
    <message>
        <source>The cartridge holds no save.</source>
        <translation>カートリッジにはセーブがありません。</translation>
    </message>
    <message>
        <source>No flash chip answered: it is a mask ROM or its chip is unknown.</source>
        <translation>フラッシュチップが応答しませんでした。マスク ROM か、チップが不明です。</translation>
    </message>
    <message>
        <source>The clean image does not fit this cartridge.</source>
        <translation>クリーンイメージがこのカートリッジに合いません。</translation>
    </message>
    <message>
        <source>No save file can hold this save.</source>
        <translation>このセーブを収められるセーブファイルがありません。</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold it: %1.</source>
        <translation>Mednafen が読み込めるどのセーブファイルにも収まりません: %1。</translation>
    </message>
    <message>
        <source>Save backup stopped.</source>
        <translation>セーブのバックアップを中止しました。</translation>
    </message>
    <message>
        <source>Stopped as asked; nothing was written.</source>
        <translation>指示どおり中止しました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source> Nothing was sent to the cartridge.</source>
        <translation>カートリッジには何も送っていません。</translation>
    </message>
    <message>
        <source>Save restored and verified.</source>
        <translation>セーブの書き戻しと検証が完了しました。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <translation>%1 はセーブファイルではありません。</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge.</source>
        <translation>%1 はこのカートリッジに合いません。</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>セーブ</translation>
    </message>
    <message>
        <source>Restore save…</source>
        <translation>「セーブの書き戻し…」</translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>書き込みと検証が完了しました。</translation>
    </message>
    <message>
        <source>Not written: you chose Cancel.</source>
        <translation>書き込みませんでした: キャンセルが選ばれました。</translation>
    </message>
    <message>
        <source>Writing stopped.</source>
        <translation>書き込みを中止しました。</translation>
    </message>
    <message>
        <source>Stopped before anything was written.</source>
        <translation>何も書き込む前に中止しました。</translation>
    </message>
    <message>
        <source>Writing failed.</source>
        <translation>書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The cartridge is unchanged.</source>
        <translation>カートリッジは変更されていません。</translation>
    </message>
    <message>
        <source>start again and the backup takes another name</source>
        <translation>やり直すとバックアップには別の名前が付きます</translation>
    </message>
    <message>
        <source>%1 with %2.</source>
        <translation>%1 で %2 を選びます。</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Write image…</source>
        <translation>「イメージの書き込み…」</translation>
    </message>
    <message>
        <source>What the cartridge held before is in %1.</source>
        <translation>カートリッジの元の内容は %1 にあります。</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </source>
        <translation>%1、CRC-32 %2、MD5 %3、SHA-1 %4、SHA-256 %5。</translation>
    </message>
    <message>
        <source>Not verified: the image is %1, which its list knows as a bad dump; a second read gave the same bytes.</source>
        <translation>未検証: このイメージは %1 で、そのリストでは不良ダンプとされています。2 回目の読み込みで同じバイト列が得られました。</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>CRC-32 は %1 と同じですが %2 が異なります。そのイメージではありません。</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>CRC-32 は %1 と同じですが、そのリストにはほかのハッシュがありません。CRC-32 だけではイメージを検証できません。</translation>
    </message>
    <message>
        <source>from the image compared with</source>
        <translation>比較したイメージによる</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>チップ %1 ブロック %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, at %2</source>
        <translation>%1: 1 バイトが異なります (%2)</translation>
    </message>
    <message>
        <source>%1: %2 bytes differ, first at %3</source>
        <translation>%1: %2 バイトが異なります (最初は %3)</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>消去済みのフラッシュチップと同じく、すべて 0xFF</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>すべて 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>%1 cannot be compared with.</source>
        <translation>%1 とは比較できません。</translation>
    </message>
    <message>
        <source>The cartridge could not be read whole.</source>
        <translation>カートリッジ全体を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The cartridge holds %1, byte for byte.</source>
        <translation>カートリッジの内容は %1 とバイト単位で一致します。</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, SHA-1 %3. The cartridge is unchanged.</source>
        <translation>%1、CRC-32 %2、SHA-1 %3。カートリッジは変更されていません。</translation>
    </message>
    <message>
        <source>The first %1 are the same, but the sizes differ.</source>
        <translation>先頭の %1 は同じですが、サイズが異なります。</translation>
    </message>
    <message>
        <source>1 block differs:</source>
        <translation>1 ブロックが異なります:</translation>
    </message>
    <message>
        <source>%1 blocks differ:</source>
        <translation>%1 ブロックが異なります:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ほか %1 ブロック。</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more past the image&apos;s end: %2.</source>
        <translation>カートリッジにはイメージの終端を過ぎて、さらに %1 あります: %2。</translation>
    </message>
    <message>
        <source>The image holds %1 more past the cartridge&apos;s end: %2.</source>
        <translation>イメージにはカートリッジの終端を過ぎて、さらに %1 あります: %2。</translation>
    </message>
    <message>
        <source>The cartridge does not hold %1.</source>
        <translation>カートリッジの内容は %1 と一致しません。</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader.</source>
        <translation>リーダーにコマンドを送れませんでした。</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1.</source>
        <translation>置き換えるのはファイルかリンクだけですが、%1。</translation>
    </message>
    <message>
        <source>It is the clean image itself, which the save file would have been written over.</source>
        <translation>クリーンイメージそのものです。セーブファイルで上書きしてしまうところでした。</translation>
    </message>
    <message>
        <source>%1 with %2, and tick Also write the system block.</source>
        <translation>%1 で %2 を選び、「システムブロックも書き込む」をオンにします。</translation>
    </message>
    <message>
        <source> The system said: %1.</source>
        <translation>システムからのメッセージ: %1。</translation>
    </message>
    <message>
        <source> Nothing was written. The cartridge is unchanged.</source>
        <translation>何も書き込まれていません。カートリッジは変更されていません。</translation>
    </message>
    <message>
        <source>On no list of known images, as a played cartridge&apos;s saves make its image its own; a second read gave the same bytes.</source>
        <translation>既知イメージのどのリストにもありません。遊んだカートリッジはセーブによってイメージが固有のものになるためです。2 回目の読み込みで同じバイト列が得られました。</translation>
    </message>
    <message>
        <source>Another program may be using it: back up again once it is done.</source>
        <translation>別のプログラムが使用している可能性があります。その処理が終わってから、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>Plug the reader in: the window finds it by itself. (No removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.)</source>
        <translation>リーダーを接続してください。ウィンドウが自動で見つけます。(ボリュームラベルと O-DRIVER.DMP がともに NGP または GEN で始まるリムーバブルドライブがありません。)</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read</source>
        <translation>DUMP.ROM を読み込めませんでした</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1</source>
        <translation>DUMP.ROM の読み込みがオフセット %1 で失敗しました</translation>
    </message>
    <message>
        <source>The reader was unplugged.</source>
        <translation>リーダーが取り外されました。</translation>
    </message>
    <message>
        <source>Plug it back in and back up again.</source>
        <translation>もう一度接続して、バックアップし直してください。</translation>
    </message>
    <message>
        <source>Check that it sits firmly in the reader, then back up again.</source>
        <translation>カートリッジがリーダーにしっかり差し込まれていることを確かめてから、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and that its drive can be written, then back up again.</source>
        <translation>リーダーが接続され、そのドライブに書き込めることを確かめてから、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>The slot is empty, or the cartridge is blank or not seated: push it in firmly and press Detect.</source>
        <translation>スロットが空か、カートリッジが未書き込みか、正しく差し込まれていません。しっかり差し込んで「検出」を押してください。</translation>
    </message>
    <message>
        <source>Not backed up: the cartridge&apos;s size is unknown.</source>
        <translation>バックアップしていません: カートリッジの容量が不明です。</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so only you can tell its size: back up again and choose it.</source>
        <translation>フラッシュチップが応答せず、カタログにもこのゲームがないため、容量はあなたにしかわかりません。もう一度バックアップして容量を選んでください。</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup: back up again under another name.</source>
        <translation>バックアップ中に同じ名前のファイルが現れました。別の名前でもう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>Back up again into another folder.</source>
        <translation>別のフォルダーにもう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1: back up under another name.</source>
        <translation>置き換えられるのはファイルかリンクだけで、%1。別の名前でバックアップしてください。</translation>
    </message>
    <message>
        <source>It is a list of known images the backup reads: back up under another name.</source>
        <translation>これはバックアップが読み込む既知イメージのリストです。別の名前でバックアップしてください。</translation>
    </message>
    <message>
        <source>It ends at %1, before the cartridge&apos;s %2 end: the reader serves less than the cartridge holds.</source>
        <translation>%1 で終わっていて、カートリッジの終わり (%2) より手前です。リーダーが渡すデータはカートリッジの内容より少なくなっています。</translation>
    </message>
    <message>
        <source>They differ first at offset %1, so the image cannot be trusted. Clean the cartridge&apos;s contacts and back up again.</source>
        <translation>最初に異なるのはオフセット %1 なので、このイメージは信頼できません。カートリッジの端子をきれいにして、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>no list of known images has it; two reads agree</source>
        <translation>既知イメージのどのリストにもありません。2 回の読み込みは一致しています</translation>
    </message>
    <message>
        <source>none answered (a mask ROM, or a chip not known)</source>
        <translation>応答なし (マスク ROM か、不明なチップ)</translation>
    </message>
    <message>
        <source>%1 %2 onto the blank cartridge?</source>
        <translation>%2 を未書き込みのカートリッジに%1ますか?</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge, whose header could not be read?</source>
        <translation>%2 を、ヘッダーを読み込めなかったカートリッジに%1ますか?</translation>
    </message>
    <message>
        <source>Nothing will be erased, and %1 written.</source>
        <translation>何も消去せず、%1 を書き込みます。</translation>
    </message>
    <message>
        <source> (the report&apos;s fixed words for any flash chip; this cartridge&apos;s size is in the Cartridge panel)</source>
        <translation> (レポートがどのフラッシュチップにも使う決まった文言です。このカートリッジの容量は「カートリッジ」パネルにあります)</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1、%2%</translation>
    </message>
    <message>
        <source>%L1 already as the save</source>
        <translation>すでにセーブと同じ %L1</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge, which held it already.</source>
        <translation>%1 (%2) はすでにカートリッジにありました。</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge. Blocks: %3; %4 programmed.</source>
        <translation>%1 (%2) をカートリッジに書き込みました。ブロック: %3。書き込んだデータ: %4。</translation>
    </message>
    <message>
        <source>The blocks as they were before are in %1.</source>
        <translation>書き込む前のブロックは %1 にあります。</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>シグナル %1</translation>
    </message>
    <message>
        <source>Not written: the reader was unplugged while the question was open.</source>
        <translation>書き込みませんでした: 確認の表示中にリーダーが取り外されました。</translation>
    </message>
    <message>
        <source>Not written: the cartridge was taken out or changed while the question was open.</source>
        <translation>書き込みませんでした: 確認の表示中にカートリッジが抜かれたか、交換されました。</translation>
    </message>
    <message>
        <source>The reader was unplugged during the writing.</source>
        <translation>書き込み中にリーダーが取り外されました。</translation>
    </message>
    <message>
        <source>The reader was unplugged; nothing was written.</source>
        <translation>リーダーが取り外されました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The reader stopped answering during the writing.</source>
        <translation>書き込み中にリーダーが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The reader stopped answering; nothing was written.</source>
        <translation>リーダーが応答しなくなりました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The cartridge is unchanged. Plug the reader back in and start again.</source>
        <translation>カートリッジは変更されていません。リーダーを接続し直して、もう一度始めてください。</translation>
    </message>
    <message>
        <source>The cartridge in the reader is not the one that was backed up, so nothing was written to it. Put the cartridge to write in the reader and start again.</source>
        <translation>リーダーのカートリッジはバックアップしたものと違うため、何も書き込んでいません。書き込むカートリッジをリーダーに入れて、もう一度始めてください。</translation>
    </message>
    <message>
        <source>Plug the reader back in</source>
        <translation>リーダーを接続し直して</translation>
    </message>
    <message>
        <source>Unplug the reader and plug it back in</source>
        <translation>リーダーを取り外して接続し直して</translation>
    </message>
    <message>
        <source>, then put the cartridge back as below or write again.</source>
        <translation>から、下のとおりカートリッジを元に戻すか、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>, then start again; the cartridge is unchanged.</source>
        <translation>から、もう一度始めてください。カートリッジは変更されていません。</translation>
    </message>
    <message>
        <source>%L1 erased and programmed</source>
        <translation>消去して書き込み %L1</translation>
    </message>
    <message>
        <source>%L1 programmed without an erase</source>
        <translation>消去なしで書き込み %L1</translation>
    </message>
    <message>
        <source>The backup made before the question was removed again, as nothing was written.</source>
        <translation>何も書き込まなかったため、確認の前に作ったバックアップは削除しました。</translation>
    </message>
    <message>
        <source>%L1 already as the image</source>
        <translation>すでにイメージと同じ %L1</translation>
    </message>
    <message>
        <source>%1 is on the cartridge, which held it already.</source>
        <translation>%1 はすでにカートリッジにありました。</translation>
    </message>
    <message>
        <source>%1 is on the cartridge. Blocks: %2; %3 programmed.</source>
        <translation>%1 をカートリッジに書き込みました。ブロック: %2。書き込んだデータ: %3。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2.

Written onto the cartridge, it will not start on the console. Write it all the same?</source>
        <translation>%1 はネオジオポケットのプログラムには見えません: %2。

カートリッジに書き込んでも、本体では起動しません。それでも書き込みますか?</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>イメージの書き込み</translation>
    </message>
    <message>
        <source>Write &amp;anyway</source>
        <translation>それでも書き込む(&amp;A)</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image: written as one, it would overwrite the game&apos;s first block.

Restore it onto the cartridge as a save instead?</source>
        <translation>%1 はイメージではなくセーブファイルです。イメージとして書き込むと、ゲームの最初のブロックを上書きしてしまいます。

代わりにセーブとしてカートリッジに書き戻しますか?</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>セーブの書き戻し(&amp;R)…</translation>
    </message>
    <message>
        <source>Save to Mednafen</source>
        <translation>Mednafen へのセーブ</translation>
    </message>
    <message>
        <source>Mednafen already keeps a save for %1 in %2. Replace it with the cartridge&apos;s?</source>
        <translation>Mednafen には %1 のセーブがすでに %2 にあります。カートリッジのセーブで置き換えますか?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>The cartridge holds another game.</source>
        <translation>カートリッジには別のゲームが入っています。</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version.</source>
        <translation>ヘッダーが、セーブの対象のイメージのものと違います。別のゲームかバージョンです。</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version. Nothing was changed.</source>
        <translation>ヘッダーが、セーブの対象のイメージのものと違います。別のゲームかバージョンです。何も変更されていません。</translation>
    </message>
    <message>
        <source>%1 changed: writing the blocks that differ.</source>
        <translation>%1 が変わりました。異なるブロックを書き込みます。</translation>
    </message>
    <message>
        <source>Watching %1: each new build is written once it has stayed the same for a moment. Cancel ends the watch.</source>
        <translation>%1 を監視しています。新しいビルドは、しばらく変化がなくなった時点で書き込みます。「キャンセル」で監視を終了します。</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 は空です</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge</source>
        <translation>%1 はどのカートリッジよりも大きいです</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 は今はイメージではなくセーブファイルです</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 はまだネオジオポケットのプログラムに見えません: %2</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1。変わるのを待っています。</translation>
    </message>
    <message>
        <source>%1 %2 written again and verified. Blocks: %L3 erased and programmed, %L4 programmed alone, %L5 already as the image; %L6 bytes programmed.</source>
        <translation>%1 %2 を書き込み直して検証しました。ブロック: 消去して書き込み %L3、書き込みのみ %L4、すでにイメージと同じ %L5。%L6 バイトを書き込みました。</translation>
    </message>
    <message>
        <source>1 new build was written</source>
        <translation>新しいビルドを 1 回書き込みました</translation>
    </message>
    <message>
        <source>%L1 new builds were written</source>
        <translation>新しいビルドを %L1 回書き込みました</translation>
    </message>
    <message>
        <source>What the cartridge held before the watch is in %1.</source>
        <translation>監視の前のカートリッジの内容は %1 にあります。</translation>
    </message>
    <message>
        <source>Watch ended; the cartridge holds the last build, written and verified.</source>
        <translation>監視を終了しました。カートリッジには最後のビルドが書き込まれ、検証済みです。</translation>
    </message>
    <message>
        <source>%1 after the first write.</source>
        <translation>最初の書き込みの後、%1。</translation>
    </message>
    <message>
        <source>The watch ended: %1 after the first write, and then this one did not end written.</source>
        <translation>監視が終了しました。最初の書き込みの後、%1が、この回は書き込みを終えられませんでした。</translation>
    </message>
</context>
<context>
    <name>orvik::manager::CartridgePanel</name>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>Japanese title:</source>
        <translation>日本語タイトル:</translation>
    </message>
    <message>
        <source>Game number:</source>
        <translation>ゲーム番号:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>システム:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Flash chips:</source>
        <translation>フラッシュチップ:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>検証:</translation>
    </message>
    <message>
        <source>No cartridge information: no reader with the NGP or GEN label.</source>
        <translation>カートリッジの情報がありません: NGP または GEN のラベルを持つリーダーがありません。</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>カートリッジを読み込めませんでした。</translation>
    </message>
    <message>
        <source>chip 0: %1</source>
        <translation>チップ 0: %1</translation>
    </message>
    <message>
        <source>Blank cartridge, or the slot is empty.</source>
        <translation>未書き込みのカートリッジか、スロットが空です。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header could not be read: is it seated well?</source>
        <translation>カートリッジのヘッダーを読み込めませんでした。しっかり差し込まれていますか?</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, chip 1: %1</source>
        <translation>、チップ 1: %1</translation>
    </message>
    <message>
        <source>%1 Mbit</source>
        <translation>%1 Mbit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Blank cartridge.</source>
        <translation>未書き込みのカートリッジです。</translation>
    </message>
    <message>
        <source>unknown: no flash chip answered and the catalogue does not list the game</source>
        <translation>不明: フラッシュチップが応答せず、カタログにもこのゲームがありません</translation>
    </message>
    <message>
        <source>%1, from its flash chip</source>
        <translation>%1 (フラッシュチップによる)</translation>
    </message>
    <message>
        <source>%1, from the catalogue (its first flash chip holds %2)</source>
        <translation>%1 (カタログによる。1 個目のフラッシュチップの容量は %2)</translation>
    </message>
    <message>
        <source>%1 or more: a second flash chip is looked for when it is backed up</source>
        <translation>%1 以上: バックアップ時に 2 個目のフラッシュチップを探します</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ChangeQuestion</name>
    <message>
        <source>Also write the &amp;system block</source>
        <translation>システムブロックも書き込む(&amp;S)</translation>
    </message>
    <message>
        <source>Also write the system block</source>
        <translation>システムブロックも書き込む</translation>
    </message>
    <message>
        <source>&amp;Keep the backup even if nothing is written</source>
        <translation>何も書き込まなくてもバックアップを残す(&amp;K)</translation>
    </message>
    <message>
        <source>Keep the backup even if nothing is written</source>
        <translation>何も書き込まなくてもバックアップを残す</translation>
    </message>
    <message>
        <source>Without it, a backup of a cartridge that ends unchanged is removed again</source>
        <translation>オフにすると、変更されずに終わったカートリッジのバックアップは削除されます</translation>
    </message>
    <message>
        <source>&amp;Move backup…</source>
        <translation>バックアップを移動(&amp;M)…</translation>
    </message>
    <message>
        <source>Put the backup in another folder, or under another name</source>
        <translation>バックアップを別のフォルダーに、または別の名前で保存します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Move backup</source>
        <translation>バックアップの移動</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>ネオジオポケットのイメージ (*.ngc *.ngp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The backup stays where it is.</source>
        <translation>バックアップは元の場所のままです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Write &amp;again whenever the file changes</source>
        <translation>ファイルが変わるたびに書き込み直す(&amp;A)</translation>
    </message>
    <message>
        <source>Write again whenever the file changes</source>
        <translation>ファイルが変わるたびに書き込み直す</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DiagnosisDialog</name>
    <message>
        <source>Reader diagnostics</source>
        <translation>リーダーの診断</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>With a bug report, send this whole report: save it to a file, or copy it.</source>
        <translation>不具合を報告するときは、このレポート全体を送ってください。ファイルに保存するか、コピーしてください。</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>コピー(&amp;O)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>レポートの保存</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>レポートを %1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DropOverlay</name>
    <message>
        <source>Drop</source>
        <translation>ドロップ</translation>
    </message>
</context>
<context>
    <name>orvik::manager::KnownListsDialog</name>
    <message>
        <source>List of known images</source>
        <translation>既知イメージのリスト</translation>
    </message>
    <message>
        <source>A list of known images cannot be used: %1

Remove it or choose another in File &gt; Lists of known images….</source>
        <translation>既知イメージのリストを使用できません: %1

「ファイル」&gt;「既知イメージのリスト…」で、このリストを削除するか、別のリストを選んでください。</translation>
    </message>
    <message>
        <source>Lists of known images</source>
        <translation>既知イメージのリスト</translation>
    </message>
    <message>
        <source>Backups are verified and named with these lists first, in this order, then with the built-in list. A list may be a Logiqx XML or ClrMamePro DAT (as No-Intro publishes them), a MAME software list, a zip holding one, or the tool&apos;s own tab-separated format.</source>
        <translation>バックアップは、まずこれらのリストでこの順に照合されて名前が付けられ、次に内蔵リストで照合されます。リストには Logiqx XML か ClrMamePro の DAT (No-Intro が公開している形式)、MAME のソフトウェアリスト、それを含む zip、または本ツール独自のタブ区切り形式を使えます。</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add a list of known images</source>
        <translation>既知イメージのリストの追加</translation>
    </message>
    <message>
        <source>Lists of known images (*.dat *.xml *.zip *.tsv);;All files (*)</source>
        <translation>既知イメージのリスト (*.dat *.xml *.zip *.tsv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as a list of known images: %2</source>
        <translation>%1 は既知イメージのリストとして使用できません: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::LogView</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ManagerWindow</name>
    <message>
        <source>512 KiB (4 Mbit)</source>
        <translation>512 KiB (4 Mbit)</translation>
    </message>
    <message>
        <source>1 MiB (8 Mbit)</source>
        <translation>1 MiB (8 Mbit)</translation>
    </message>
    <message>
        <source>2 MiB (16 Mbit)</source>
        <translation>2 MiB (16 Mbit)</translation>
    </message>
    <message>
        <source>4 MiB (32 Mbit)</source>
        <translation>4 MiB (32 Mbit)</translation>
    </message>
    <message>
        <source>No list of known images has this image: reading the cartridge again to compare.</source>
        <translation>既知イメージのどのリストにもこのイメージがありません。比較のためカートリッジをもう一度読み込みます。</translation>
    </message>
    <message>
        <source>Reading it again to compare.</source>
        <translation>比較のためもう一度読み込みます。</translation>
    </message>
    <message>
        <source>Writing the blocks that differ, each read back and compared.</source>
        <translation>異なるブロックを書き込み、それぞれ読み戻して比較します。</translation>
    </message>
    <message>
        <source>Orvik Cart Manager</source>
        <translation>Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;Back up cartridge…</source>
        <translation>カートリッジのバックアップ(&amp;B)…</translation>
    </message>
    <message>
        <source>Copy the whole cartridge to an image file, verified</source>
        <translation>カートリッジ全体をイメージファイルにコピーし、検証します</translation>
    </message>
    <message>
        <source>&amp;Write image…</source>
        <translation>イメージの書き込み(&amp;W)…</translation>
    </message>
    <message>
        <source>Write an image file onto the rewritable cartridge, backed up first and verified</source>
        <translation>書き換え可能なカートリッジにイメージファイルを書き込みます。先にバックアップし、書き込み後に検証します</translation>
    </message>
    <message>
        <source>Back up &amp;save…</source>
        <translation>セーブのバックアップ(&amp;S)…</translation>
    </message>
    <message>
        <source>Copy the save the cartridge holds to a save file, as emulators keep them</source>
        <translation>カートリッジのセーブを、エミュレーターと同じ形式のセーブファイルにコピーします</translation>
    </message>
    <message>
        <source>Back up save, compared with a &amp;clean image…</source>
        <translation>クリーンイメージと比べてセーブをバックアップ(&amp;C)…</translation>
    </message>
    <message>
        <source>Copy only what differs from an image of the same game without a save: an earlier backup, or any image on the list of known images</source>
        <translation>同じゲームのセーブのないイメージ (以前のバックアップ、または既知イメージのリストにある任意のイメージ) と異なる部分だけをコピーします</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>セーブの書き戻し(&amp;R)…</translation>
    </message>
    <message>
        <source>Write a save file onto the cartridge, the blocks it touches backed up first</source>
        <translation>セーブファイルをカートリッジに書き戻します。対象のブロックは先にバックアップします</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>検出(&amp;D)</translation>
    </message>
    <message>
        <source>Ask the reader and the cartridge again</source>
        <translation>リーダーとカートリッジにもう一度問い合わせます</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;About Orvik Cart Manager</source>
        <translation>Orvik Cart Manager について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Reader &amp;diagnostics…</source>
        <translation>リーダーの診断(&amp;D)…</translation>
    </message>
    <message>
        <source>Check the reader with commands that change nothing, for a bug report</source>
        <translation>不具合報告のために、何も変更しないコマンドでリーダーを調べます</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>カートリッジのバックアップ</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>ネオジオポケットのイメージ (*.ngc *.ngp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge to %1</source>
        <translation>カートリッジを %1 にバックアップしています</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Cartridge size</source>
        <translation>カートリッジのサイズ</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so its size is unknown.
Choose the cartridge&apos;s size to back it up:</source>
        <translation>フラッシュチップが応答せず、カタログにもこのゲームがないため、サイズが不明です。
バックアップするカートリッジのサイズを選んでください:</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>イメージの書き込み</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)</source>
        <translation>ネオジオポケットのイメージ (*.ngc *.ngp *.npc *.bin);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>書き込む(&amp;W)</translation>
    </message>
    <message>
        <source>Writing %1 onto the cartridge</source>
        <translation>%1 をカートリッジに書き込んでいます</translation>
    </message>
    <message>
        <source>Reading the cartridge for the backup.</source>
        <translation>バックアップのためにカートリッジを読み込みます。</translation>
    </message>
    <message>
        <source>Comparing the written range with the image.</source>
        <translation>書き込んだ範囲をイメージと比較します。</translation>
    </message>
    <message>
        <source>Clean image</source>
        <translation>クリーンイメージ</translation>
    </message>
    <message>
        <source>Back up save</source>
        <translation>セーブのバックアップ</translation>
    </message>
    <message>
        <source>Save files (*.ngf);;All files (*)</source>
        <translation>セーブファイル (*.ngf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to %1</source>
        <translation>カートリッジのセーブを %1 にバックアップしています</translation>
    </message>
    <message>
        <source>Restore save</source>
        <translation>セーブの書き戻し</translation>
    </message>
    <message>
        <source>Save files (*.ngf *.flash);;All files (*)</source>
        <translation>セーブファイル (*.ngf *.flash);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>書き戻し</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>書き戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Restoring %1 onto the cartridge</source>
        <translation>%1 をカートリッジに書き戻しています</translation>
    </message>
    <message>
        <source>Reading the blocks the save touches for the backup.</source>
        <translation>バックアップのために、セーブが書き込むブロックを読み込みます。</translation>
    </message>
    <message>
        <source>Comparing the written blocks with the save.</source>
        <translation>書き込んだブロックをセーブと比較します。</translation>
    </message>
    <message>
        <source>Backed up. Waiting for your answer…</source>
        <translation>バックアップしました。回答を待っています…</translation>
    </message>
    <message>
        <source>About Orvik Cart Manager</source>
        <translation>Orvik Cart Manager について</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images onto rewritable ones: what orvik-cart does, from a window.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Orvik USB カートリッジリーダーに差したネオジオポケットのカートリッジを、既知イメージのリストと照合してバックアップし、書き換え可能なカートリッジにはイメージを書き込みます。orvik-cart と同じことをウィンドウから行えます。&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. GNU 一般公衆利用許諾書 (GNU General Public License) バージョン 3 以降の下で配布されるフリーソフトウェアです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The reader is gone.</source>
        <translation>リーダーが取り外されました。</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>別のプログラムがリーダーを使用中です。終わるのを待っています…</translation>
    </message>
    <message>
        <source>Stopping the run before the window closes…</source>
        <translation>ウィンドウを閉じる前に処理を中止しています…</translation>
    </message>
    <message>
        <source>Checking the reader for a bug report</source>
        <translation>不具合報告のためにリーダーを調べています</translation>
    </message>
    <message>
        <source>The report is in its own window: save it or copy it for a bug report.</source>
        <translation>レポートは別のウィンドウにあります。不具合報告のために保存するか、コピーしてください。</translation>
    </message>
    <message>
        <source>Co&amp;mpare with image…</source>
        <translation>イメージと比較(&amp;M)…</translation>
    </message>
    <message>
        <source>Read the whole cartridge and compare it with an image file, block by block</source>
        <translation>カートリッジ全体を読み込み、イメージファイルとブロックごとに比較します</translation>
    </message>
    <message>
        <source>Save re&amp;port…</source>
        <translation>レポートの保存(&amp;P)…</translation>
    </message>
    <message>
        <source>Save a dump report of the last backup: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time</source>
        <translation>最後のバックアップのダンプレポートを保存します: リーダー、カートリッジ、イメージのハッシュ、検証結果、読み込み時間</translation>
    </message>
    <message>
        <source>&amp;Lists of known images…</source>
        <translation>既知イメージのリスト(&amp;L)…</translation>
    </message>
    <message>
        <source>Choose the DATs and other lists backups are verified and named with</source>
        <translation>バックアップの照合と名前付けに使う DAT などのリストを選びます</translation>
    </message>
    <message>
        <source>Compare with image</source>
        <translation>イメージと比較</translation>
    </message>
    <message>
        <source>Comparing the cartridge with %1</source>
        <translation>カートリッジを %1 と比較しています</translation>
    </message>
    <message>
        <source>No list of known images has this cartridge&apos;s image: reading it again before comparing.</source>
        <translation>既知イメージのどのリストにもこのカートリッジのイメージがありません。比較の前にもう一度読み込みます。</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>レポートの保存</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Report saved to %1.</source>
        <translation>レポートを %1 に保存しました。</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game: asking for its size.</source>
        <translation>フラッシュチップが応答せず、カタログにもこのゲームがありません。容量を尋ねます。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: choose it to go on…</source>
        <translation>カートリッジの容量が不明です。続けるには容量を選んでください…</translation>
    </message>
    <message>
        <source>A write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>A save restore</source>
        <translation>セーブの書き戻し</translation>
    </message>
    <message>
        <source>There is no backup to move.</source>
        <translation>移動するバックアップがありません。</translation>
    </message>
    <message>
        <source>%1 exists: a backup never replaces a file. Choose another name.</source>
        <translation>%1 はすでにあります。バックアップでファイルを置き換えることはありません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>It could not be moved to %1: %2.</source>
        <translation>%1 に移動できませんでした: %2。</translation>
    </message>
    <message>
        <source>Only a file can be dropped here: an image to write onto the cartridge.</source>
        <translation>ここにドロップできるのはファイル (カートリッジに書き込むイメージ) だけです。</translation>
    </message>
    <message>
        <source>Drop one image file at a time.</source>
        <translation>イメージファイルは 1 つずつドロップしてください。</translation>
    </message>
    <message>
        <source>Only a file on this computer can be written.</source>
        <translation>書き込めるのはこのコンピューター上のファイルだけです。</translation>
    </message>
    <message>
        <source>%1 is a folder: drop an image file.</source>
        <translation>%1 はフォルダーです。イメージファイルをドロップしてください。</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 は読み込めるファイルではありません。</translation>
    </message>
    <message>
        <source>A run is under way: drop the image once it has ended.</source>
        <translation>処理の実行中です。終わってからイメージをドロップしてください。</translation>
    </message>
    <message>
        <source>No reader is ready to write %1 with.</source>
        <translation>%1 を書き込めるリーダーがありません。</translation>
    </message>
    <message>
        <source>This cartridge has no flash chip that can be written.</source>
        <translation>このカートリッジには書き込めるフラッシュチップがありません。</translation>
    </message>
    <message>
        <source>Drop to write %1 onto the cartridge.</source>
        <translation>ドロップすると %1 をカートリッジに書き込みます。</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Waiting for the reader</source>
        <translation>リーダーを待っています</translation>
    </message>
    <message>
        <source>Earlier, with another cartridge:</source>
        <translation>以前、別のカートリッジで:</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>中止して閉じる</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and close?</source>
        <translation>%1が進行中です。中止して閉じますか?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first. The window then shows which blocks were written and how to put the cartridge back, and closes.</source>
        <translation>書き込み中のブロックを先に終えて確認します。その後ウィンドウに、書き込んだブロックとカートリッジを元に戻す方法を表示してから閉じます。</translation>
    </message>
    <message>
        <source>&amp;Stop and close</source>
        <translation>中止して閉じる(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>ウィンドウを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Stop and end the session</source>
        <translation>中止してセッションを終了</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and let the session end?</source>
        <translation>%1が進行中です。中止してセッションを終了しますか?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first; what the run left is kept in %1.</source>
        <translation>書き込み中のブロックを先に終えて確認します。処理が残した状態は %1 に記録されます。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>中止(&amp;S)</translation>
    </message>
    <message>
        <source>the session ended</source>
        <translation>セッションの終了</translation>
    </message>
    <message>
        <source>Stopping the run: %1…</source>
        <translation>処理を中止しています: %1…</translation>
    </message>
    <message>
        <source>%1: %2 during a run. %3
%4
</source>
        <translation>%1: 処理の実行中に%2。%3
%4
</translation>
    </message>
    <message>
        <source>Save &amp;to Mednafen…</source>
        <translation>Mednafen へセーブ(&amp;T)…</translation>
    </message>
    <message>
        <source>Copy the cartridge&apos;s save to where Mednafen looks for the save of its image</source>
        <translation>カートリッジのセーブを、Mednafen がそのイメージのセーブを探す場所にコピーします</translation>
    </message>
    <message>
        <source>Restore &amp;from Mednafen…</source>
        <translation>Mednafen から書き戻し(&amp;F)…</translation>
    </message>
    <message>
        <source>Write the save Mednafen keeps for the cartridge&apos;s image onto the cartridge</source>
        <translation>Mednafen がカートリッジのイメージ用に保存しているセーブをカートリッジに書き込みます</translation>
    </message>
    <message>
        <source>&amp;Open in Mednafen</source>
        <translation>Mednafen で開く(&amp;O)</translation>
    </message>
    <message>
        <source>Start Mednafen on the image last written or backed up</source>
        <translation>最後に書き込んだか、バックアップしたイメージで Mednafen を起動します</translation>
    </message>
    <message>
        <source>Start Mednafen on %1</source>
        <translation>%1 で Mednafen を起動します</translation>
    </message>
    <message>
        <source>Open in Mednafen (in the File menu) starts Mednafen on %1.</source>
        <translation>「Mednafen で開く」(ファイルメニュー) で、%1 を使って Mednafen を起動します。</translation>
    </message>
    <message>
        <source>Mednafen started on %1.</source>
        <translation>%1 で Mednafen を起動しました。</translation>
    </message>
    <message>
        <source>Mednafen (%1) could not be started.</source>
        <translation>Mednafen (%1) を起動できませんでした。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Restore save… puts a save onto a cartridge that holds its game.</source>
        <translation>%1 はイメージではなくセーブファイルです。「セーブの書き戻し…」で、そのゲームが入ったカートリッジにセーブを書き戻せます。</translation>
    </message>
    <message>
        <source>Waiting for your answer…</source>
        <translation>回答を待っています…</translation>
    </message>
    <message>
        <source>The image Mednafen runs for %1</source>
        <translation>Mednafen が %1 に使うイメージ</translation>
    </message>
    <message>
        <source>Nothing was saved to Mednafen.</source>
        <translation>Mednafen には何も保存されていません。</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>Mednafen のセーブフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.</source>
        <translation>Mednafen は %1 を実行するときにこれを読み込みます。</translation>
    </message>
    <message>
        <source>Nothing was restored from Mednafen.</source>
        <translation>Mednafen からは何も書き戻されていません。</translation>
    </message>
    <message>
        <source>Mednafen keeps no save for %1: %2.</source>
        <translation>Mednafen には %1 のセーブがありません: %2。</translation>
    </message>
</context>
<context>
    <name>orvik::manager::MessageDialog</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ReaderPanel</name>
    <message>
        <source>Reader</source>
        <translation>リーダー</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>ラベル:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>ファームウェア:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>基板:</translation>
    </message>
    <message>
        <source>Looking for a reader…</source>
        <translation>リーダーを探しています…</translation>
    </message>
    <message>
        <source>No reader. Waiting for one: plug it in, and it shows here.</source>
        <translation>リーダーがありません。接続を待っています。接続するとここに表示されます。</translation>
    </message>
    <message>
        <source>Busy: another program is using the reader. Waiting until it is done…</source>
        <translation>使用中: 別のプログラムがリーダーを使っています。終わるまで待っています…</translation>
    </message>
    <message>
        <source>Reader found on drive %1:</source>
        <translation>ドライブ %1: にリーダーが見つかりました</translation>
    </message>
    <message>
        <source>not one known (words %1)</source>
        <translation>既知の基板ではありません (ワード %1)</translation>
    </message>
</context>
<context>
    <name>orvik::manager::RunPanel</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result details</source>
        <translation>結果の詳細</translation>
    </message>
    <message>
        <source>Stopping at the next safe point…</source>
        <translation>次の安全な時点で止めています…</translation>
    </message>
    <message>
        <source>Waiting for the reader…</source>
        <translation>リーダーを待っています…</translation>
    </message>
    <message>
        <source>Stops the run at its next safe point: once the read or the block being written is done</source>
        <translation>次の安全な時点で処理を中止します: 読み込み中、または書き込み中のブロックが終わった時点です</translation>
    </message>
    <message>
        <source>Show in f&amp;older</source>
        <translation>フォルダーに表示(&amp;O)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Open the folder of the file the run left, in the file manager</source>
        <translation>処理が残したファイルのフォルダーをファイルマネージャーで開きます</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>別のプログラムがリーダーを使用中です。終わるのを待っています…</translation>
    </message>
</context>
</TS>
