<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupReport</name>
    <message>
        <source>its flash chips</source>
        <translation>den Flash-Chips</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>dem Katalog</translation>
    </message>
    <message>
        <source>%L1 bytes (%L2 KiB)</source>
        <translation>%L1 Bytes (%L2 KiB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 list</source>
        <translation>%1 der Liste %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>Datei: %1
</translation>
    </message>
    <message>
        <source>Size: %1, from %2
</source>
        <translation>Größe: %1, laut %2
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>Geprüft: Das Image ist %1.
</translation>
    </message>
    <message>
        <source>Verified: no. The image is %1, which its list knows as a bad dump; a second read gave the same bytes.
</source>
        <translation>Geprüft: nein. Das Image ist %1, das seine Liste als fehlerhaften Dump führt; ein zweites Lesen ergab dieselben Bytes.
</translation>
    </message>
    <message>
        <source>Verified: no. No list of known images has this image; a second read gave the same bytes.
A cartridge that has been played keeps its saves in its own flash, so its image may match no list.
</source>
        <translation>Geprüft: nein. Keine Liste bekannter Images enthält dieses Image; ein zweites Lesen ergab dieselben Bytes.
Ein Modul, mit dem gespielt wurde, hält seine Spielstände im eigenen Flash, daher passt sein Image womöglich zu keiner Liste.
</translation>
    </message>
    <message>
        <source>%1 was not replaced: %2, and --force replaces only a file or a link. Nothing was written.</source>
        <translation>%1 wurde nicht ersetzt: %2, und --force ersetzt nur eine Datei oder einen Link. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>Das Lesegerät war nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>Kein Lesegerät gefunden: Kein Wechseldatenträger hat eine Datenträgerbezeichnung und eine O-DRIVER.DMP, die mit NGP oder GEN beginnen.</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1.</source>
        <translation>DUMP.ROM konnte nicht gelesen werden%1.</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1%2; nothing was written.</source>
        <translation>Das Lesen von DUMP.ROM schlug bei Offset %1 fehl%2; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was written.</source>
        <translation>Ein Befehl konnte nicht an das Lesegerät gesendet werden%1, daher ist unbekannt, was die Chips des Moduls antworten würden: Prüfen Sie, ob das Lesegerät angeschlossen ist und sein Laufwerk beschrieben werden kann. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The cartridge has no valid header: the slot is empty, or the cartridge is blank or not seated.</source>
        <translation>Das Modul hat keinen gültigen Header: Der Schacht ist leer, oder das Modul ist leer oder sitzt nicht richtig.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: no flash chip answered and the catalogue does not list this game. Give it with --size (512K, 1M, 2M or 4M).</source>
        <translation>Die Größe des Moduls ist unbekannt: Kein Flash-Chip hat geantwortet, und der Katalog führt dieses Spiel nicht. Geben Sie sie mit --size an (512K, 1M, 2M oder 4M).</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 existiert bereits; mit --force wird die Datei ersetzt.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is --known-list %2 itself, which the image is checked against; the image goes to another file. Nothing was written.</source>
        <translation>%1 ist --known-list %2 selbst, mit der das Image geprüft wird; das Image gehört in eine andere Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>DUMP.ROM ends at %1, before the cartridge&apos;s %2 end; nothing was written.</source>
        <translation>DUMP.ROM endet bei %1, vor dem Ende des Moduls bei %2; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so the image cannot be trusted; nothing was written. Cleaning the cartridge&apos;s contacts may help.</source>
        <translation>Zwei Lesevorgänge des Moduls weichen voneinander ab, zuerst bei Offset %1, daher ist dem Image nicht zu trauen; es wurde nichts geschrieben. Das Reinigen der Kontakte des Moduls kann helfen.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>--size gives %1, but the size from %2 is %3; reading %1.</source>
        <translation>--size gibt %1 an, aber die Größe laut %2 ist %3; gelesen werden %1.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>Die CRC-32 ist die von %1, der %2 aber nicht: Es ist nicht dieses Image.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>Die CRC-32 ist die von %1, dessen Liste keine weitere Prüfsumme angibt; eine CRC-32 allein kann ein Image nicht bestätigen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE - writes the image to standard output, which --json needs for its object.</source>
        <translation>FILE - schreibt das Image auf die Standardausgabe, die --json für sein Objekt braucht.</translation>
    </message>
    <message>
        <source>FILE - writes the image to standard output, which is a terminal here; send it to a file or a program.</source>
        <translation>FILE - schreibt das Image auf die Standardausgabe, die hier ein Terminal ist; leiten Sie sie in eine Datei oder ein Programm.</translation>
    </message>
    <message>
        <source>No list of known images has this image: reading the cartridge again to compare.</source>
        <translation>Keine Liste bekannter Images enthält dieses Image: Das Modul wird zum Vergleich noch einmal gelesen.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>orvik-cart: stopped%1.</source>
        <translation>orvik-cart: abgebrochen%1.</translation>
    </message>
    <message>
        <source>orvik-cart: the run is incomplete: %1</source>
        <translation>orvik-cart: Der Lauf ist unvollständig: %1</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 existiert bereits; mit --force wird die Datei ersetzt.</translation>
    </message>
    <message>
        <source>orvik-cart: the report could not be written to %1: %2</source>
        <translation>orvik-cart: Der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>orvik-cart: stopped.</source>
        <translation>orvik-cart: abgebrochen.</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to write.</source>
        <translation>IMAGE fehlt: die Image-Datei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source> See orvik-cart --help.</source>
        <translation> Siehe orvik-cart --help.</translation>
    </message>
    <message>
        <source>stopped while waiting for a reader.</source>
        <translation>beim Warten auf ein Lesegerät abgebrochen.</translation>
    </message>
    <message>
        <source>orvik-cart: could not write the output: %1</source>
        <translation>orvik-cart: Die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--known-list %1</source>
        <translation>--known-list %1</translation>
    </message>
    <message>
        <source>orvik-cart: %1; looking again every 250 ms</source>
        <translation>orvik-cart: %1; es wird alle 250 ms erneut gesucht</translation>
    </message>
    <message>
        <source>--report %1 exists; give --force to replace it.</source>
        <translation>--report %1 existiert bereits; mit --force wird die Datei ersetzt.</translation>
    </message>
    <message>
        <source>--report %1 could not be written: %2</source>
        <translation>--report %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to compare the cartridge with.</source>
        <translation>IMAGE fehlt: die Image-Datei, mit der das Modul verglichen werden soll.</translation>
    </message>
    <message>
        <source>--settle goes with --watch: how long IMAGE must stay the same before it is written again.</source>
        <translation>--settle gehört zu --watch: wie lange IMAGE unverändert bleiben muss, bevor es erneut geschrieben wird.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>Der Spielstandordner von Mednafen %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to write, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>FILE fehlt: die Spielstanddatei, die geschrieben werden soll, oder --for IMAGE für die von Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen has no save for %1: %2.</source>
        <translation>Mednafen hat keinen Spielstand für %1: %2.</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to put onto the cartridge, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>FILE fehlt: die Spielstanddatei, die auf das Modul geschrieben werden soll, oder --for IMAGE für die von Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.
</source>
        <translation>Mednafen lädt ihn, wenn es %1 startet.
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No reader was found: check that it is plugged in and its drive mounted (on Linux, a removable drive, or a folder given with ORVIK_DRIVES), then run the check again.</source>
        <translation>Es wurde kein Lesegerät gefunden: Prüfen Sie, ob es angeschlossen und sein Laufwerk eingehängt ist (unter Linux ein Wechseldatenträger oder ein mit ORVIK_DRIVES angegebener Ordner), und starten Sie die Prüfung dann erneut.</translation>
    </message>
    <message>
        <source>Another program kept the reader busy the whole time: let it finish, then run the check again.</source>
        <translation>Ein anderes Programm hat das Lesegerät die ganze Zeit belegt: Lassen Sie es fertig werden, und starten Sie die Prüfung dann erneut.</translation>
    </message>
    <message>
        <source>The check was stopped before its end; what it found is below.</source>
        <translation>Die Prüfung wurde vor ihrem Ende abgebrochen; was sie gefunden hat, steht unten.</translation>
    </message>
    <message>
        <source>The reader was found but does not answer every command (the errors below say why): nothing can be read from it.</source>
        <translation>Das Lesegerät wurde gefunden, beantwortet aber nicht jeden Befehl (die Fehler unten sagen, warum): Von ihm kann nichts gelesen werden.</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands find another drive first: only one reader may be attached, or give the drive with --drive.</source>
        <translation>Erkennen findet dieses Lesegerät, die Modulbefehle finden aber zuerst ein anderes Laufwerk: Schließen Sie nur ein Lesegerät an, oder geben Sie das Laufwerk mit --drive an.</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands do not: its volume label and its identity must both begin with NGP or GEN.</source>
        <translation>Erkennen findet dieses Lesegerät, die Modulbefehle aber nicht: Seine Datenträgerbezeichnung und seine Kennung müssen beide mit NGP oder GEN beginnen.</translation>
    </message>
    <message>
        <source>The reader answers its commands, but DUMP.ROM could not be read (the errors below say why): backups would fail.</source>
        <translation>Das Lesegerät beantwortet seine Befehle, aber DUMP.ROM konnte nicht gelesen werden (die Fehler unten sagen, warum): Sicherungen würden fehlschlagen.</translation>
    </message>
    <message>
        <source>The reader works, but no cartridge header could be read: put the cartridge in again, its contacts clean. An empty slot or a blank cartridge reads this way too.</source>
        <translation>Das Lesegerät funktioniert, aber kein Modul-Header konnte gelesen werden: Stecken Sie das Modul mit sauberen Kontakten neu ein. Ein leerer Schacht oder ein leeres Modul liest sich ebenso.</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing untested: the chip did not answer the identifier read (a mask ROM cartridge answers so).</source>
        <translation>Dieses Lesegerät ist bereit für Sicherungen; Schreiben ungeprüft: Der Chip hat auf das Lesen der Kennung nicht geantwortet (ein Masken-ROM-Modul antwortet so).</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing would be refused: it did not carry out a command file written over in place, which writing relies on.</source>
        <translation>Dieses Lesegerät ist bereit für Sicherungen; Schreiben würde abgelehnt: Es hat eine an Ort und Stelle überschriebene Befehlsdatei nicht ausgeführt, worauf das Schreiben angewiesen ist.</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing. Its bus shows chip 0 again at 0x200000, which the tool tells from a second chip.</source>
        <translation>Dieses Lesegerät ist bereit für Sicherungen und zum Schreiben. Sein Bus zeigt Chip 0 bei 0x200000 noch einmal, was das Werkzeug von einem zweiten Chip unterscheidet.</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing.</source>
        <translation>Dieses Lesegerät ist bereit für Sicherungen und zum Schreiben.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>drive %1: </source>
        <translation>Laufwerk %1: </translation>
    </message>
    <message>
        <source>passed over: nothing is there</source>
        <translation>übergangen: Dort ist nichts</translation>
    </message>
    <message>
        <source>passed over: not a removable drive</source>
        <translation>übergangen: kein Wechseldatenträger</translation>
    </message>
    <message>
        <source>passed over: its volume label could not be read</source>
        <translation>übergangen: Seine Datenträgerbezeichnung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>passed over: its volume label &quot;%1&quot; lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>übergangen: Seiner Datenträgerbezeichnung „%1“ fehlt die Kennung des Lesegeräts (NGP oder GEN)</translation>
    </message>
    <message>
        <source>passed over: no identity file</source>
        <translation>übergangen: keine Kennungsdatei</translation>
    </message>
    <message>
        <source>passed over: its identity file lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>übergangen: Seiner Kennungsdatei fehlt die Kennung des Lesegeräts (NGP oder GEN)</translation>
    </message>
    <message>
        <source>taken as the reader</source>
        <translation>als Lesegerät übernommen</translation>
    </message>
    <message>
        <source>no drive was there to examine</source>
        <translation>Es war kein Laufwerk zu untersuchen</translation>
    </message>
</context>
<context>
    <name>DumpThread</name>
    <message>
        <source>Open device...</source>
        <translation>Gerät wird geöffnet...</translation>
    </message>
    <message>
        <source>Can not open device.</source>
        <translation>Das Gerät kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Find: </source>
        <translation>Gefunden: </translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Read serial number...</source>
        <translation>Seriennummer wird gelesen...</translation>
    </message>
    <message>
        <source>SN: </source>
        <translation>Seriennummer: </translation>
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
        <translation>geben Sie der Sicherung mit --backup-to einen anderen Namen</translation>
    </message>
    <message>
        <source>Image: %1, %L2 bytes
</source>
        <translation>Image: %1, %L2 Bytes
</translation>
    </message>
    <message>
        <source>Chips: %1
</source>
        <translation>Chips: %1
</translation>
    </message>
    <message>
        <source>Backup: %1
</source>
        <translation>Sicherung: %1
</translation>
    </message>
    <message>
        <source>Blocks: %1 erased and programmed, %2 programmed, %3 skipped (already as the image)</source>
        <translation>Blöcke: %1 gelöscht und programmiert, %2 programmiert, %3 übersprungen (schon wie das Image)</translation>
    </message>
    <message>
        <source>, %1 left alone (system block)</source>
        <translation>, %1 unverändert gelassen (Systemblock)</translation>
    </message>
    <message>
        <source>
Bytes programmed: %L1
</source>
        <translation>
Programmierte Bytes: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>Geschrieben und geprüft.
</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>dem Image</translation>
    </message>
    <message>
        <source> Give --system-block to write it too.</source>
        <translation> Geben Sie --system-block an, um ihn ebenfalls zu schreiben.</translation>
    </message>
    <message>
        <source> Give --force-image to write it all the same.</source>
        <translation> Geben Sie --force-image an, um es trotzdem zu schreiben.</translation>
    </message>
    <message>
        <source> To put its save onto the cartridge: orvik-cart restore-save %1</source>
        <translation> Um den Spielstand auf das Modul zu schreiben: orvik-cart restore-save %1</translation>
    </message>
</context>
<context>
    <name>FlashWatch</name>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 bytes)</source>
        <translation>%1 ist größer als jedes Modul (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 ist jetzt eine Spielstanddatei, kein Image</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 sieht noch nicht wie ein NEO-GEO-Pocket-Programm aus: %2</translation>
    </message>
    <message>
        <source>%1 Written again and verified: %2, %L3 bytes; blocks: %L4 erased and programmed, %L5 programmed, %L6 skipped</source>
        <translation>%1 Erneut geschrieben und geprüft: %2, %L3 Bytes; Blöcke: %L4 gelöscht und programmiert, %L5 programmiert, %L6 übersprungen</translation>
    </message>
    <message>
        <source>, %L1 left alone (system block)</source>
        <translation>, %L1 unberührt (Systemblock)</translation>
    </message>
    <message>
        <source>; %L1 bytes programmed.</source>
        <translation>; %L1 Bytes programmiert.</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1; es wird gewartet, bis sie sich ändert.</translation>
    </message>
    <message>
        <source>%1 changed (%L2 bytes): writing the blocks that differ.</source>
        <translation>%1 hat sich geändert (%L2 Bytes): Die abweichenden Blöcke werden geschrieben.</translation>
    </message>
    <message>
        <source>watching %1: each new build is written once it has stayed the same for %2 s. Ctrl-C ends the watch.</source>
        <translation>%1 wird beobachtet: Jeder neue Build wird geschrieben, sobald er %2 s unverändert geblieben ist. Strg-C beendet die Beobachtung.</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (1 written again).</source>
        <translation>die Beobachtung endete: Das Modul enthält den zuletzt geschriebenen Build, geprüft (1 erneut geschrieben).</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (%L1 written again).</source>
        <translation>die Beobachtung endete: Das Modul enthält den zuletzt geschriebenen Build, geprüft (%L1 erneut geschrieben).</translation>
    </message>
    <message>
        <source>That backup holds the cartridge as it was before the watch; orvik-cart flash %1 writes this build whole.</source>
        <translation>Diese Sicherung enthält das Modul, wie es vor der Beobachtung war; orvik-cart flash %1 schreibt diesen Build ganz.</translation>
    </message>
    <message>
        <source>the watch ended after 1 written again.</source>
        <translation>die Beobachtung endete nach 1 erneuten Schreiben.</translation>
    </message>
    <message>
        <source>the watch ended after %L1 written again.</source>
        <translation>die Beobachtung endete nach %L1 erneuten Schreibvorgängen.</translation>
    </message>
</context>
<context>
    <name>FlashWords</name>
    <message>
        <source>chip %1 block %2 (%3-%4)</source>
        <translation>Chip %1 Block %2 (%3-%4)</translation>
    </message>
    <message>
        <source>chip %1 %2, %L3 KiB</source>
        <translation>Chip %1 %2, %L3 KiB</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>Das Lesegerät war nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>Kein Lesegerät gefunden: Kein Wechseldatenträger hat eine Datenträgerbezeichnung und eine O-DRIVER.DMP, die mit NGP oder GEN beginnen.</translation>
    </message>
    <message>
        <source>The image could not be read: %1.</source>
        <translation>Das Image konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to write.</source>
        <translation>%1 ist leer: Es gibt nichts zu schreiben.</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 KiB).</source>
        <translation>%1 ist größer als jedes Modul (%L2 KiB).</translation>
    </message>
    <message>
        <source>%1 is %L2 bytes, more than the cartridge&apos;s flash chips hold (%L3 bytes).</source>
        <translation>%1 hat %L2 Bytes, mehr als die Flash-Chips des Moduls fassen (%L3 Bytes).</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1; nothing was changed.</source>
        <translation>DUMP.ROM konnte nicht gelesen werden%1; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was changed.</source>
        <translation>Ein Befehl konnte nicht an das Lesegerät gesendet werden%1, daher ist unbekannt, was die Chips des Moduls antworten würden: Prüfen Sie, ob das Lesegerät angeschlossen ist und sein Laufwerk beschrieben werden kann. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The cartridge has no flash chip that can be written: chip %1 answered %2, which is no known flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed.</source>
        <translation>Das Modul hat keinen beschreibbaren Flash-Chip: Chip %1 antwortete %2, was kein bekannter Flash-Chip ist (ein Masken-ROM-Modul antwortet mit seinen eigenen Bytes). Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>A flash chip did not answer the identifier read and the reset as it did a moment before, so the reader or the chip does not take the commands writing needs. Nothing was changed.</source>
        <translation>Ein Flash-Chip hat auf das Lesen der Kennung und das Zurücksetzen nicht so geantwortet wie einen Moment zuvor; das Lesegerät oder der Chip nimmt also die Befehle nicht an, die das Schreiben braucht. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 exists; %2. Nothing was changed.</source>
        <translation>%1 existiert bereits; %2. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The backup could not be written: %1. Nothing was changed.</source>
        <translation>Die Sicherung konnte nicht geschrieben werden: %1. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so no backup of it can be trusted. Nothing was changed; cleaning the cartridge&apos;s contacts may help.</source>
        <translation>Zwei Lesevorgänge des Moduls weichen voneinander ab, zuerst bei Offset %1, daher ist keiner Sicherung davon zu trauen. Es wurde nichts verändert; das Reinigen der Kontakte des Moduls kann helfen.</translation>
    </message>
    <message>
        <source>Stopped at a second request once the erase of %1 had ended; that block was left erased, not programmed.</source>
        <translation>Auf eine zweite Aufforderung hin abgebrochen, als das Löschen von %1 beendet war; dieser Block blieb gelöscht und wurde nicht programmiert.</translation>
    </message>
    <message>
        <source>Stopped after the block in progress was written and verified.</source>
        <translation>Abgebrochen, nachdem der laufende Block geschrieben und geprüft war.</translation>
    </message>
    <message>
        <source>Stopped; nothing was changed.</source>
        <translation>Abgebrochen; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The reader failed%1 while the written range was read for the last comparison.</source>
        <translation>Das Lesegerät ist ausgefallen%1, während der geschriebene Bereich für den letzten Vergleich gelesen wurde.</translation>
    </message>
    <message>
        <source>The reader failed%1; writing stopped at once.</source>
        <translation>Das Lesegerät ist ausgefallen%1; das Schreiben wurde sofort beendet.</translation>
    </message>
    <message>
        <source>%1 still differs from %2 at %3 after a second try; the chip was reset and writing stopped.</source>
        <translation>%1 weicht nach einem zweiten Versuch bei %3 noch immer von %2 ab; der Chip wurde zurückgesetzt und das Schreiben beendet.</translation>
    </message>
    <message>
        <source>%1 was still erasing after %L2 s, twice the slowest erase of these chips; writing stopped. The chip may go on erasing: unplug the reader and plug it in again before the cartridge is put back.</source>
        <translation>%1 löschte nach %L2 s noch immer, dem Doppelten des langsamsten Löschens dieser Chips; das Schreiben wurde beendet. Der Chip löscht womöglich weiter: Trennen Sie das Lesegerät und schließen Sie es wieder an, bevor das Modul zurückgeschrieben wird.</translation>
    </message>
    <message>
        <source>%1 is write-protected: it ignored every erase and program. Writing stopped; the block holds what it held.</source>
        <translation>%1 ist schreibgeschützt: Es hat jedes Löschen und Programmieren ignoriert. Das Schreiben wurde beendet; der Block enthält, was er enthielt.</translation>
    </message>
    <message>
        <source>The last comparison of the written range found the cartridge differs from %1 at %2.</source>
        <translation>Der letzte Vergleich des geschriebenen Bereichs ergab, dass das Modul bei %2 von %1 abweicht.</translation>
    </message>
    <message>
        <source>The change was not confirmed; nothing was changed.</source>
        <translation>Die Änderung wurde nicht bestätigt; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was backed up, first at offset %1: it was changed or replaced while the question was open. Nothing was changed.</source>
        <translation>Das Modul enthält nicht mehr, was gesichert wurde, zuerst bei Offset %1: Es wurde verändert oder ausgetauscht, während die Frage offen war. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The backup is in %1.</source>
        <translation>Die Sicherung liegt in %1.</translation>
    </message>
    <message>
        <source>Blocks written: none.</source>
        <translation>Geschriebene Blöcke: keine.</translation>
    </message>
    <message>
        <source>Blocks written: %1.</source>
        <translation>Geschriebene Blöcke: %1.</translation>
    </message>
    <message>
        <source>May be half-written: %1%2; erase and write it again.</source>
        <translation>Möglicherweise halb geschrieben: %1%2; löschen und erneut schreiben.</translation>
    </message>
    <message>
        <source>, the system block, which the console tests at every boot</source>
        <translation>, der Systemblock, den die Konsole bei jedem Start prüft</translation>
    </message>
    <message>
        <source>Every other block holds what it held before.</source>
        <translation>Jeder andere Block enthält, was er vorher enthielt.</translation>
    </message>
    <message>
        <source>To put the cartridge back as it was: %1</source>
        <translation>So wird das Modul wieder, wie es war: %1</translation>
    </message>
    <message>
        <source>The image differs from the cartridge in the system block, which the console tests at every boot; it was left as it is.</source>
        <translation>Das Image weicht im Systemblock vom Modul ab, den die Konsole bei jedem Start prüft; er wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2. Nothing was changed.</source>
        <translation>%1 sieht nicht wie ein NEO-GEO-Pocket-Programm aus: %2. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Nothing was changed.</source>
        <translation>%1 ist eine Spielstanddatei, kein Image. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was last written onto it, first at offset %1: it was swapped or changed since. Nothing was changed.</source>
        <translation>Das Modul enthält nicht mehr, was zuletzt darauf geschrieben wurde, zuerst bei Offset %1: Es wurde seitdem gewechselt oder verändert. Es wurde nichts verändert.</translation>
    </message>
</context>
<context>
    <name>Gui</name>
    <message>
        <source>Can not found device.</source>
        <translation>Gerät nicht gefunden.</translation>
    </message>
    <message>
        <source>--Device information--</source>
        <translation>--Geräteinformationen--</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Gerät: </translation>
    </message>
    <message>
        <source>Can not Detected Cartridge info.</source>
        <translation>Die Modulinformationen können nicht erkannt werden.</translation>
    </message>
    <message>
        <source>--Flash cart information--</source>
        <translation>--Informationen zum Flash-Modul--</translation>
    </message>
    <message>
        <source>Flash type: Brisek.</source>
        <translation>Flash-Typ: Brisek.</translation>
    </message>
    <message>
        <source>Flash type: Orvik V1.</source>
        <translation>Flash-Typ: Orvik V1.</translation>
    </message>
    <message>
        <source>Flash size: 32mbit.</source>
        <translation>Flash-Größe: 32 Mbit.</translation>
    </message>
    <message>
        <source>Can not detected cartridge info
</source>
        <translation>Die Modulinformationen können nicht erkannt werden
</translation>
    </message>
    <message>
        <source>Cartridge is blank or no cartridge!</source>
        <translation>Das Modul ist leer, oder es steckt kein Modul!</translation>
    </message>
    <message>
        <source>--Game cart information--</source>
        <translation>--Informationen zum Spielmodul--</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Titel (englisch): </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>SIZE: </source>
        <translation>GRÖSSE: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>System: </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
</context>
<context>
    <name>ImageFaults</name>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>„%1“ oder „%2“</translation>
    </message>
    <message>
        <source>it is a save file (it begins with the save format&apos;s mark), not an image</source>
        <translation>es ist eine Spielstanddatei (sie beginnt mit der Marke des Spielstandformats), kein Image</translation>
    </message>
    <message>
        <source>it does not begin with the licence text the console checks at start-up (%1)</source>
        <translation>es beginnt nicht mit dem Lizenztext, den die Konsole beim Start prüft (%1)</translation>
    </message>
    <message>
        <source>its licence text reads &quot;%1&quot;, where the console checks for %2</source>
        <translation>sein Lizenztext lautet „%1“, wo die Konsole %2 prüft</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the licence text the console checks</source>
        <translation>es endet nach %L1 Bytes, mitten im Lizenztext, den die Konsole prüft</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the header (its fields take the first %L2)</source>
        <translation>es endet nach %L1 Bytes, mitten im Header (seine Felder belegen die ersten %L2)</translation>
    </message>
    <message>
        <source>its start address %1 is outside the cartridge&apos;s window on the console&apos;s bus (0x200000-0x3fffff, and 0x800000-0x9fffff for a second chip)</source>
        <translation>seine Startadresse %1 liegt außerhalb des Modulfensters auf dem Bus der Konsole (0x200000-0x3fffff, und 0x800000-0x9fffff für einen zweiten Chip)</translation>
    </message>
    <message>
        <source>its start address %1 lies past the image&apos;s end (%L2 bytes)</source>
        <translation>seine Startadresse %1 liegt hinter dem Ende des Images (%L2 Bytes)</translation>
    </message>
    <message>
        <source>its system byte is 0x%1, which the console does not know (0x00 monochrome, 0x10 colour)</source>
        <translation>sein Systembyte ist 0x%1, das die Konsole nicht kennt (0x00 einfarbig, 0x10 farbig)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>LogNotices</name>
    <message>
        <source>Waiting for a reader...</source>
        <translation>Warten auf ein Lesegerät...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to 1 second...</source>
        <translation>Das Lesegerät ist mit einem anderen Lauf beschäftigt; es wird bis zu 1 Sekunde gewartet...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to %L1 seconds...</source>
        <translation>Das Lesegerät ist mit einem anderen Lauf beschäftigt; es wird bis zu %L1 Sekunden gewartet...</translation>
    </message>
</context>
<context>
    <name>MednafenWords</name>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and no mednafen.exe is on the PATH. Set MEDNAFEN_HOME to the folder Mednafen is in.</source>
        <translation>Der Ordner von Mednafen wurde nicht gefunden: MEDNAFEN_HOME und HOME sind nicht gesetzt, und im PATH ist keine mednafen.exe. Setzen Sie MEDNAFEN_HOME auf den Ordner, in dem Mednafen liegt.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and the user has no home folder. Set MEDNAFEN_HOME to Mednafen&apos;s folder.</source>
        <translation>Der Ordner von Mednafen wurde nicht gefunden: MEDNAFEN_HOME und HOME sind nicht gesetzt, und der Benutzer hat keinen Basisordner. Setzen Sie MEDNAFEN_HOME auf den Ordner von Mednafen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is no image of a cartridge: it holds %L2 bytes.</source>
        <translation>%1 ist kein Image eines Moduls: Es enthält %L2 Bytes.</translation>
    </message>
    <message>
        <source>%1 is a save file, not the image Mednafen runs.</source>
        <translation>%1 ist eine Spielstanddatei, nicht das Image, das Mednafen startet.</translation>
    </message>
    <message>
        <source>Mednafen is set to name saves &quot;%1&quot; (filesys.fname_sav in %2); only its default, %3, is known here.</source>
        <translation>Mednafen ist so eingestellt, dass es Spielstände „%1“ nennt (filesys.fname_sav in %2); bekannt ist hier nur die Voreinstellung %3.</translation>
    </message>
    <message>
        <source>looked for %1 and %2</source>
        <translation>gesucht: %1 und %2</translation>
    </message>
    <message>
        <source>looked for %1</source>
        <translation>gesucht: %1</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Bad drive &apos;%1&apos;: expected one letter from A to Z.</source>
        <translation>Ungültiges Laufwerk „%1“: erwartet wird ein Buchstabe von A bis Z.</translation>
    </message>
    <message>
        <source>Bad wait &apos;%1&apos;: expected a number of seconds, or nothing to wait until a reader appears.</source>
        <translation>Ungültige Wartezeit „%1“: erwartet wird eine Anzahl Sekunden oder nichts, um zu warten, bis ein Lesegerät erscheint.</translation>
    </message>
    <message>
        <source>Bad busy wait &apos;%1&apos;: expected a number of seconds from 0 to %L2.</source>
        <translation>Ungültige Wartezeit für ein belegtes Lesegerät „%1“: erwartet wird eine Anzahl Sekunden von 0 bis %L2.</translation>
    </message>
    <message>
        <source>Bad size &apos;%1&apos;: expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M.</source>
        <translation>Ungültige Größe „%1“: erwartet wird 512K, 1M, 2M, 4M oder eine Anzahl Bytes, die ein Vielfaches von 1024 ist, höchstens 4M.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Missing command: %1.</source>
        <translation>Befehl fehlt: %1.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;: expected %2.</source>
        <translation>Unbekannter Befehl „%1“: erwartet wird %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>An empty argument (&apos;&apos;) names nothing.</source>
        <translation>Ein leeres Argument (&apos;&apos;) benennt nichts.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--%1 is an option of %2.</source>
        <translation>--%1 ist eine Option von %2.</translation>
    </message>
    <message>
        <source>Bad settle time &apos;%1&apos;: expected seconds from 0 to %L2, such as 1 or 0.5.</source>
        <translation>Ungültige Wartezeit „%1“: erwartet werden Sekunden von 0 bis %L2, etwa 1 oder 0.5.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>the image</source>
        <translation>dem Image</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>dem Spielstand</translation>
    </message>
    <message>
        <source>orvik-cart: Every block is written; the last comparison with %1 is under way, and the run ends with it.</source>
        <translation>orvik-cart: Jeder Block ist geschrieben; der letzte Vergleich mit %1 läuft, und mit ihm endet der Lauf.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping; nothing on the cartridge has been changed by this run yet.</source>
        <translation>orvik-cart: Wird abgebrochen; dieser Lauf hat noch nichts am Modul verändert.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping now would leave the block at %1 half-programmed, so it is finished and verified first.</source>
        <translation>orvik-cart: Ein Abbruch jetzt ließe den Block bei %1 halb programmiert, daher wird er erst fertig geschrieben und geprüft.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the block at %1 is written and verified; Ctrl-C again stops before it is programmed, where that has not begun.</source>
        <translation>orvik-cart: Abbruch, sobald der Block bei %1 geschrieben und geprüft ist; ein weiteres Strg+C bricht vor seinem Programmieren ab, wo dieses noch nicht begonnen hat.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the erase of the block at %1 has ended, which no chip can cut short; it is then left erased, holding neither what it held nor %2, and the command printed at the end puts the cartridge back.</source>
        <translation>orvik-cart: Abbruch, sobald das Löschen des Blocks bei %1 beendet ist, das kein Chip abkürzen kann; er bleibt dann gelöscht und enthält weder seinen alten Inhalt noch den von %2, und der am Ende ausgegebene Befehl stellt das Modul wieder her.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping before the block at %1 is programmed; it holds what it held.</source>
        <translation>orvik-cart: Abbruch, bevor der Block bei %1 programmiert wird; er enthält, was er enthielt.</translation>
    </message>
    <message>
        <source>reading the cartridge for the backup</source>
        <translation>Modul wird für die Sicherung gelesen</translation>
    </message>
    <message>
        <source>reading it again to compare</source>
        <translation>wird zum Vergleich noch einmal gelesen</translation>
    </message>
    <message>
        <source>comparing the written range with %1</source>
        <translation>der geschriebene Bereich wird mit %1 verglichen</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>wird geschrieben</translation>
    </message>
    <message>
        <source>erasing %1</source>
        <translation>%1 wird gelöscht</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>verifying %1</source>
        <translation>%1 wird geprüft</translation>
    </message>
    <message>
        <source>%1, %L2 of %L3 bytes</source>
        <translation>%1, %L2 von %L3 Bytes</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, noch %2</translation>
    </message>
</context>
<context>
    <name>RunLines</name>
    <message>
        <source>&gt;Failure!</source>
        <translation>&gt;Fehlgeschlagen!</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Erfolgreich!</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>Records: none.
</source>
        <translation>Datensätze: keine.
</translation>
    </message>
    <message>
        <source>  %1  %L2 bytes
</source>
        <translation>  %1  %L2 Bytes
</translation>
    </message>
    <message>
        <source>Records: %L1, %L2 bytes, at console addresses:
</source>
        <translation>Datensätze: %L1, %L2 Bytes, an den Adressen der Konsole:
</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%L3 KiB at %4)</source>
        <translation>Chip %1 Block %2 (%L3 KiB bei %4)</translation>
    </message>
    <message>
        <source>Taken: the blocks games usually save to, whole: %1.
A game that saves elsewhere needs --clean IMAGE, an image of the same game without a save.
</source>
        <translation>Übernommen: die Blöcke, in die Spiele gewöhnlich speichern, ganz: %1.
Ein Spiel, das woanders speichert, braucht --clean IMAGE, ein Image desselben Spiels ohne Spielstand.
</translation>
    </message>
    <message>
        <source>Clean image: %1, %2.
</source>
        <translation>Sauberes Image: %1, %2.
</translation>
    </message>
    <message>
        <source>on no list of known images</source>
        <translation>auf keiner Liste bekannter Images</translation>
    </message>
    <message>
        <source>The cartridge holds the clean image&apos;s bytes outside its system blocks: it holds no save.
</source>
        <translation>Das Modul enthält außerhalb seiner Systemblöcke die Bytes des sauberen Images: Es enthält keinen Spielstand.
</translation>
    </message>
    <message>
        <source>A system block differs from the clean image; a save never takes it.
</source>
        <translation>Ein Systemblock weicht vom sauberen Image ab; ein Spielstand übernimmt ihn nie.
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
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a save file: %2. Nothing was sent to the cartridge.</source>
        <translation>%1 ist keine Spielstanddatei: %2. An das Modul wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge: %2. Nothing was changed.</source>
        <translation>%1 passt nicht zum Modul: %2. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>dem Spielstand</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, 1 record
</source>
        <translation>Spielstanddatei: %1, %2-Format, 1 Datensatz
</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, %L3 records
</source>
        <translation>Spielstanddatei: %1, %2-Format, %L3 Datensätze
</translation>
    </message>
    <message>
        <source>Chips: %1
</source>
        <translation>Chips: %1
</translation>
    </message>
    <message>
        <source>Backup: %1, %2 layout, the blocks below as they were
</source>
        <translation>Sicherung: %1, %2-Format, die Blöcke unten, wie sie waren
</translation>
    </message>
    <message>
        <source>Blocks: %1
</source>
        <translation>Blöcke: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Of them: %1 erased and programmed, %2 programmed, %3 skipped (already as the save)
</source>
        <translation>Davon: %1 gelöscht und programmiert, %2 programmiert, %3 übersprungen (schon wie der Spielstand)
</translation>
    </message>
    <message>
        <source>Bytes programmed: %L1
</source>
        <translation>Programmierte Bytes: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>Geschrieben und geprüft.
</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>Datei: %1
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2 in its flash chips
</source>
        <translation>Modul: %1, %2 in seinen Flash-Chips
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>Geprüft: Das Image ist %1.
</translation>
    </message>
    <message>
        <source>Verified: no list of known images has this image; a second read gave the same bytes.
</source>
        <translation>Geprüft: Keine Liste bekannter Images enthält dieses Image; ein zweites Lesen ergab dieselben Bytes.
</translation>
    </message>
    <message>
        <source>No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it holds no save.</source>
        <translation>Kein Flash-Chip hat geantwortet: Das Modul ist ein Masken-ROM, oder sein Chip ist unbekannt, daher enthält es keinen Spielstand.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 has %L2 bytes and the cartridge %L3: it is not an image of this cartridge.</source>
        <translation>%1 hat %L2 Bytes und das Modul %L3: Es ist kein Image dieses Moduls.</translation>
    </message>
    <message>
        <source>%1 has another header than the cartridge: it is an image of another game or version.</source>
        <translation>%1 hat einen anderen Header als das Modul: Es ist ein Image eines anderen Spiels oder einer anderen Version.</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold this save: %1; nothing was written.</source>
        <translation>Keine Spielstanddatei, die Mednafen lädt, kann diesen Spielstand aufnehmen: %1; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 existiert bereits; mit --force wird die Datei ersetzt.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is the clean image itself; the save goes to another file. Nothing was written.</source>
        <translation>%1 ist das saubere Image selbst; der Spielstand gehört in eine andere Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the one the save is for. Nothing was changed.</source>
        <translation>Der Header des Moduls ist nicht der des Images: Es enthält ein anderes Spiel oder eine andere Version als die, für die der Spielstand ist. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the image the save is for. Nothing was written.</source>
        <translation>Der Header des Moduls ist nicht der des Images: Es enthält ein anderes Spiel oder eine andere Version als das Image, für das der Spielstand ist. Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>find the reader; report its label, firmware, serial number and board</source>
        <translation>das Lesegerät finden; Bezeichnung, Firmware, Seriennummer und Platine nennen</translation>
    </message>
    <message>
        <source>report the cartridge: flash chip, header and game</source>
        <translation>über das Modul berichten: Flash-Chip, Header und Spiel</translation>
    </message>
    <message>
        <source>copy the whole cartridge to FILE (by default named as the list that verifies it names it, else after the game), checked against lists of known images or read twice and compared</source>
        <translation>das ganze Modul nach FILE kopieren (standardmäßig so benannt, wie die Liste es nennt, die es bestätigt, sonst nach dem Spiel), geprüft anhand der Listen bekannter Images oder zweimal gelesen und verglichen</translation>
    </message>
    <message>
        <source>read the whole cartridge as backup does and compare it with IMAGE: exit 0 the same, 1 different, with the blocks that differ</source>
        <translation>das ganze Modul lesen, wie backup es tut, und mit IMAGE vergleichen: Exit-Status 0 bei gleichem, 1 bei abweichendem Inhalt, mit den abweichenden Blöcken</translation>
    </message>
    <message>
        <source>check the reader for a bug report, changing nothing on the cartridge: how its drive is reached, each command&apos;s round trip, the speed of its window, what answers the identifier reads, whether a command file written over is carried out</source>
        <translation>das Lesegerät für einen Fehlerbericht prüfen, ohne am Modul etwas zu ändern: wie sein Laufwerk erreicht wird, die Umlaufzeit jedes Befehls, die Geschwindigkeit seines Fensters, was auf das Lesen der Kennung antwortet, ob eine überschriebene Befehlsdatei ausgeführt wird</translation>
    </message>
    <message>
        <source>examine only this drive (A to Z)</source>
        <translation>nur dieses Laufwerk untersuchen (A bis Z)</translation>
    </message>
    <message>
        <source>print one JSON object instead of the log</source>
        <translation>statt des Protokolls ein JSON-Objekt ausgeben</translation>
    </message>
    <message>
        <source>say on standard error why each drive examined was passed over</source>
        <translation>auf der Standardfehlerausgabe sagen, warum jedes untersuchte Laufwerk übergangen wurde</translation>
    </message>
    <message>
        <source>wait for a reader to appear, at most SECONDS if given</source>
        <translation>warten, bis ein Lesegerät erscheint, höchstens SECONDS Sekunden, falls angegeben</translation>
    </message>
    <message>
        <source>wait at most SECONDS for a reader that another run holds before giving up (10 by default; 0 gives up at once)</source>
        <translation>höchstens SECONDS Sekunden auf ein Lesegerät warten, das ein anderer Lauf belegt, bevor aufgegeben wird (standardmäßig 10; bei 0 sofort)</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>the cartridge&apos;s size (512K, 1M, 2M, 4M, or bytes, KiB with K or MiB with M), where neither its flash chips nor the catalogue tell it</source>
        <translation>die Größe des Moduls (512K, 1M, 2M, 4M oder Bytes, KiB mit K oder MiB mit M), wo weder seine Flash-Chips noch der Katalog sie nennen</translation>
    </message>
    <message>
        <source>replace FILE (and the --report file) if it exists and is a file or a link</source>
        <translation>FILE (und die Datei von --report) ersetzen, wenn sie existiert und eine Datei oder ein Link ist</translation>
    </message>
    <message>
        <source>known images from FILE too, before the built-in list: a Logiqx XML or ClrMamePro DAT, a MAME software list, the built-in list&apos;s tab-separated format, or a zip holding one; as often as wanted</source>
        <translation>bekannte Images auch aus FILE, vor der eingebauten Liste: eine Logiqx-XML- oder ClrMamePro-DAT-Datei, eine MAME-Softwareliste, das tabulatorgetrennte Format der eingebauten Liste oder ein Zip mit einer davon; beliebig oft</translation>
    </message>
    <message>
        <source>write the backup made before any change to FILE (flash: by default the name backup would choose, with -before-flash before its extension; restore-save: FILE&apos;s name with -before-restore); never replaces a file</source>
        <translation>die vor jeder Änderung angelegte Sicherung nach FILE schreiben (flash: standardmäßig der Name, den backup wählen würde, mit -before-flash vor der Endung; restore-save: der Name von FILE mit -before-restore); ersetzt nie eine Datei</translation>
    </message>
    <message>
        <source>write the chips&apos; system block too, which the console tests at every boot</source>
        <translation>auch den Systemblock der Chips schreiben, den die Konsole bei jedem Start prüft</translation>
    </message>
    <message>
        <source>an image of the same game without a save (an earlier backup, or any image on the list of known images): the save is the pages that differ from it</source>
        <translation>ein Image desselben Spiels ohne Spielstand (eine frühere Sicherung oder ein beliebiges Image der Liste bekannter Images): Der Spielstand sind die Seiten, die davon abweichen</translation>
    </message>
    <message>
        <source>write the report to FILE too, whole or not at all; an existing FILE only with --force (backup: the dump report, plain text: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time; diagnose: its report, as JSON with --json)</source>
        <translation>den Bericht auch nach FILE schreiben, ganz oder gar nicht; eine vorhandene FILE nur mit --force (backup: der Dump-Bericht als einfacher Text: Lesegerät, Modul, Prüfsummen des Images, seine Prüfung und die Lesezeiten; diagnose: sein Bericht, mit --json als JSON)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>Optionen von %1</translation>
    </message>
    <message>
        <source>Usage: orvik-cart [options] &lt;command&gt;

Reads the Orvik USB cartridge reader from a terminal or a script.

Commands:
</source>
        <translation>Aufruf: orvik-cart [options] &lt;command&gt;

Bedient das Orvik-USB-Modullesegerät aus einem Terminal oder einem Skript.

Befehle:
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the reader or the cartridge could not be read, a command did not reach the reader or its reply could not be read, or the run was stopped (backup, backup-save: also reads that differ, or a DUMP.ROM shorter than the cartridge; flash, restore-save: also a failure once writing began; diagnose: also a reader the cartridge commands cannot find or read); 2 a usage error (backup, backup-save: also an existing FILE without --force, one --force does not replace or one the command reads, and diagnose an existing --report FILE; backup: a size that only --size can tell; flash, restore-save: anything refused before a change); 3 the output could not be written.</source>
        <translation>Exit-Status: 0 Erfolg; 1 das Lesegerät oder das Modul konnte nicht gelesen werden, ein Befehl erreichte das Lesegerät nicht oder seine Antwort konnte nicht gelesen werden, oder der Lauf wurde abgebrochen (backup, backup-save: auch voneinander abweichende Lesevorgänge oder eine DUMP.ROM, die kürzer als das Modul ist; flash, restore-save: auch ein Fehler, nachdem das Schreiben begonnen hat; diagnose: auch ein Lesegerät, das die Modulbefehle nicht finden oder lesen können); 2 ein Aufruffehler (backup, backup-save: auch eine vorhandene FILE ohne --force, eine, die --force nicht ersetzt, oder eine, die der Befehl liest, und bei diagnose eine vorhandene FILE von --report; backup: eine Größe, die nur --size angeben kann; flash, restore-save: alles, was vor einer Änderung abgelehnt wird); 3 die Ausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>With --json, standard output holds one JSON object, also for these errors.</source>
        <translation>Mit --json enthält die Standardausgabe ein JSON-Objekt, auch bei diesen Fehlern.</translation>
    </message>
    <message>
        <source>Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and restore-save finish the block they write, or, at a second Ctrl-C, stop before it is programmed where that has not begun.</source>
        <translation>Strg+C, SIGTERM und SIGHUP halten einen Befehl an seinem nächsten sicheren Punkt an: flash und restore-save schreiben den laufenden Block fertig oder halten bei einem zweiten Strg+C vor seinem Programmieren an, wo dieses noch nicht begonnen hat.</translation>
    </message>
    <message>
        <source>write IMAGE, once its header looks like a NEO GEO Pocket program&apos;s, onto the rewritable cartridge: the whole cartridge backed up first, then only the blocks that differ, each read back and compared</source>
        <translation>IMAGE auf das wiederbeschreibbare Modul schreiben, sofern sein Header wie der eines NEO-GEO-Pocket-Programms aussieht: zuerst das ganze Modul gesichert, dann nur die abweichenden Blöcke, jeder zurückgelesen und verglichen</translation>
    </message>
    <message>
        <source>copy the save on the cartridge to FILE, or with --for IMAGE to where Mednafen looks for IMAGE&apos;s save, a save file that Mednafen loads: the pages that differ from --clean IMAGE, or else the blocks games usually save to</source>
        <translation>den Spielstand auf dem Modul nach FILE kopieren, oder mit --for IMAGE dorthin, wo Mednafen den Spielstand von IMAGE sucht, als Spielstanddatei, die Mednafen lädt: die Seiten, die von --clean IMAGE abweichen, sonst die Blöcke, in die Spiele gewöhnlich speichern</translation>
    </message>
    <message>
        <source>put the save in FILE (Mednafen&apos;s or RACE&apos;s layout), or with --for IMAGE Mednafen&apos;s save of IMAGE, onto the cartridge: the blocks it touches saved to a backup save file first, then each written and read back</source>
        <translation>den Spielstand in FILE (im Format von Mednafen oder RACE), oder mit --for IMAGE den Spielstand von Mednafen für IMAGE, auf das Modul schreiben: die Blöcke, die er berührt, zuerst in eine Sicherungs-Spielstanddatei gesichert, dann jeder geschrieben und zurückgelesen</translation>
    </message>
    <message>
        <source>write IMAGE even where its header does not look like a NEO GEO Pocket program&apos;s</source>
        <translation>IMAGE auch dann schreiben, wenn sein Header nicht wie der eines NEO-GEO-Pocket-Programms aussieht</translation>
    </message>
    <message>
        <source>after the write, wait for IMAGE to change and write the blocks that differ again, each time, until Ctrl-C</source>
        <translation>nach dem Schreiben warten, bis sich IMAGE ändert, und jedes Mal die abweichenden Blöcke erneut schreiben, bis Strg-C</translation>
    </message>
    <message>
        <source>with --watch: how long IMAGE must stay the same before it is written (1 by default)</source>
        <translation>mit --watch: wie lange IMAGE unverändert bleiben muss, bevor es geschrieben wird (standardmäßig 1)</translation>
    </message>
    <message>
        <source>the save Mednafen keeps for IMAGE, in its save folder: backup-save writes it there, restore-save takes it from there (without FILE); the cartridge must hold IMAGE&apos;s game</source>
        <translation>der Spielstand, den Mednafen für IMAGE in seinem Spielstandordner hat: backup-save schreibt ihn dorthin, restore-save nimmt ihn von dort (ohne FILE); das Modul muss das Spiel von IMAGE enthalten</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>Chip %1 Block %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, first at %2</source>
        <translation>%1: 1 Byte weicht ab, bei %2</translation>
    </message>
    <message>
        <source>%1: %L2 bytes differ, first at %3</source>
        <translation>%1: %L2 Bytes weichen ab, zuerst bei %3</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>alles 0xFF, wie es ein gelöschter Flash-Chip enthält</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>alles 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Image: %1, %2
</source>
        <translation>Image: %1, %2
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2, from %3
</source>
        <translation>Modul: %1, %2, laut %3
</translation>
    </message>
    <message>
        <source>Known: the cartridge holds %1.
</source>
        <translation>Bekannt: Das Modul enthält %1.
</translation>
    </message>
    <message>
        <source>Same: the cartridge holds the image, byte for byte.
</source>
        <translation>Gleich: Das Modul enthält das Image, Byte für Byte.
</translation>
    </message>
    <message>
        <source>Different: the first %1 are the same, but the sizes differ.
</source>
        <translation>Abweichend: Die ersten %1 sind gleich, aber die Größen weichen ab.
</translation>
    </message>
    <message>
        <source>Different: 1 block differs:
</source>
        <translation>Abweichend: 1 Block weicht ab:
</translation>
    </message>
    <message>
        <source>Different: %L1 blocks differ:
</source>
        <translation>Abweichend: %L1 Blöcke weichen ab:
</translation>
    </message>
    <message>
        <source>  and %L1 more
</source>
        <translation>  und %L1 weitere
</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more from %2, past the image&apos;s end: %3.
</source>
        <translation>Das Modul enthält ab %2 noch %1 über das Ende des Images hinaus: %3.
</translation>
    </message>
    <message>
        <source>The image holds %1 more from %2, past the cartridge&apos;s end: %3.
</source>
        <translation>Das Image enthält ab %2 noch %1 über das Ende des Moduls hinaus: %3.
</translation>
    </message>
    <message>
        <source>%1 cannot be compared with: %2.</source>
        <translation>Mit %1 kann nicht verglichen werden: %2.</translation>
    </message>
</context>
<context>
    <name>VerifyRun</name>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is larger than any cartridge</source>
        <translation>die Datei ist größer als jedes Modul</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvik Cart Manager: backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images and saves onto rewritable ones, from a window. It finds the reader by itself once it is plugged in.</source>
        <translation>Orvik Cart Manager: sichert NEO-GEO-Pocket-Module im USB-Modullesegerät Orvik, geprüft gegen Listen bekannter Images, und schreibt Images und Spielstände auf wiederbeschreibbare Module, alles aus einem Fenster. Das Lesegerät wird von selbst gefunden, sobald es angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>orvik::manager</name>
    <message>
        <source>&quot;%1&quot; of the %2 list</source>
        <translation>„%1“ der Liste %2</translation>
    </message>
    <message>
        <source> The cartridge is unchanged.</source>
        <translation> Das Modul ist unverändert.</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </source>
        <translation>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </translation>
    </message>
    <message>
        <source>Verified: the image is %1.</source>
        <translation>Geprüft: Das Image ist %1.</translation>
    </message>
    <message>
        <source>Not verified: the image is %1, which its list knows as a bad dump; a second read gave the same bytes.</source>
        <translation>Nicht bestätigt: Das Image ist %1, das seine Liste als fehlerhaften Dump führt; ein zweites Lesen ergab dieselben Bytes.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Gesichert nach %1.</translation>
    </message>
    <message>
        <source>The reader could not be had.</source>
        <translation>Das Lesegerät war nicht verfügbar.</translation>
    </message>
    <message>
        <source>No reader found.</source>
        <translation>Kein Lesegerät gefunden.</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>Das Modul konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader.</source>
        <translation>Ein Befehl konnte nicht an das Lesegerät gesendet werden.</translation>
    </message>
    <message>
        <source>The cartridge has no valid header.</source>
        <translation>Das Modul hat keinen gültigen Header.</translation>
    </message>
    <message>
        <source>%1 was kept.</source>
        <translation>%1 wurde behalten.</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup.</source>
        <translation>Während der Sicherung ist eine Datei dieses Namens entstanden.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1.</source>
        <translation>Ersetzt wird nur eine Datei oder ein Link, und %1.</translation>
    </message>
    <message>
        <source>DUMP.ROM is shorter than the cartridge.</source>
        <translation>DUMP.ROM ist kürzer als das Modul.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ.</source>
        <translation>Zwei Lesevorgänge des Moduls weichen voneinander ab.</translation>
    </message>
    <message>
        <source>Backup stopped.</source>
        <translation>Sicherung abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped as asked.</source>
        <translation>Wie gewünscht abgebrochen.</translation>
    </message>
    <message>
        <source>The size chosen is %1, but the cartridge tells %2; reading %1.</source>
        <translation>Die gewählte Größe ist %1, aber das Modul nennt %2; gelesen werden %1.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>Die CRC-32 ist die von %1, der %2 aber nicht: Es ist nicht dieses Image.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>Die CRC-32 ist die von %1, dessen Liste keine weitere Prüfsumme angibt; eine CRC-32 allein kann ein Image nicht bestätigen.</translation>
    </message>
    <message>
        <source>from its flash chips</source>
        <translation>laut den Flash-Chips</translation>
    </message>
    <message>
        <source>from the catalogue</source>
        <translation>laut dem Katalog</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>wie gewählt</translation>
    </message>
    <message>
        <source>from the image compared with</source>
        <translation>laut dem verglichenen Image</translation>
    </message>
    <message>
        <source>verified: the image is &quot;%1&quot; of the %2 list</source>
        <translation>geprüft: Das Image ist „%1“ der Liste %2</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge %3?</source>
        <translation>%2 auf das Modul %3 %1?</translation>
    </message>
    <message>
        <source>The cartridge already holds these bytes: nothing will be erased or written.</source>
        <translation>Das Modul enthält diese Bytes bereits: Es wird nichts gelöscht oder geschrieben.</translation>
    </message>
    <message>
        <source>1 block will be erased and %1 written.</source>
        <translation>1 Block wird gelöscht und %1 geschrieben.</translation>
    </message>
    <message>
        <source>%L1 blocks will be erased and %2 written.</source>
        <translation>%L1 Blöcke werden gelöscht und %2 geschrieben.</translation>
    </message>
    <message>
        <source>What the cartridge holds now has been saved in %1, from which it can be put back.</source>
        <translation>Was das Modul jetzt enthält, wurde in %1 gesichert, von wo es zurückgeschrieben werden kann.</translation>
    </message>
    <message>
        <source>The image&apos;s system block (the last block of a chip) differs from the cartridge&apos;s. The console checks that block every time it starts, so a wrong one can leave the cartridge unable to start: it is left as it is unless you tick the box below. The figures above do not count it.</source>
        <translation>Der Systemblock des Images (der letzte Block eines Chips) weicht von dem des Moduls ab. Die Konsole prüft diesen Block bei jedem Start, daher kann ein falscher das Modul unstartbar machen: Er bleibt unverändert, sofern Sie das Kästchen unten nicht ankreuzen. Die Zahlen oben zählen ihn nicht mit.</translation>
    </message>
    <message>
        <source>Asking the reader</source>
        <translation>Lesegerät wird befragt</translation>
    </message>
    <message>
        <source>Reading the cartridge</source>
        <translation>Modul wird gelesen</translation>
    </message>
    <message>
        <source>Reading it again to compare</source>
        <translation>Wird zum Vergleich noch einmal gelesen</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Wird geschrieben</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <translation>noch etwa %L1 s</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <translation>noch etwa %L1 min</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Bytes</translation>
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
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Datensatz</translation>
    </message>
    <message>
        <source>%L1 records</source>
        <translation>%L1 Datensätze</translation>
    </message>
    <message>
        <source>Save backed up to %1.</source>
        <translation>Spielstand gesichert nach %1.</translation>
    </message>
    <message>
        <source>%1 of the save of %2, in Mednafen&apos;s layout.</source>
        <translation>%1 des Spielstands von %2, im Format von Mednafen.</translation>
    </message>
    <message>
        <source>The cartridge holds no save.</source>
        <translation>Das Modul enthält keinen Spielstand.</translation>
    </message>
    <message>
        <source>No flash chip answered: it is a mask ROM or its chip is unknown.</source>
        <translation>Kein Flash-Chip hat geantwortet: Es ist ein Masken-ROM, oder sein Chip ist unbekannt.</translation>
    </message>
    <message>
        <source>The clean image does not fit this cartridge.</source>
        <translation>Das saubere Image passt nicht zu diesem Modul.</translation>
    </message>
    <message>
        <source>No save file can hold this save.</source>
        <translation>Keine Spielstanddatei kann diesen Spielstand aufnehmen.</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold it: %1.</source>
        <translation>Keine Spielstanddatei, die Mednafen lädt, kann ihn aufnehmen: %1.</translation>
    </message>
    <message>
        <source>It is the clean image itself, which the save file would have been written over.</source>
        <translation>Es ist das saubere Image selbst, das die Spielstanddatei überschrieben hätte.</translation>
    </message>
    <message>
        <source>Save backup stopped.</source>
        <translation>Sicherung des Spielstands abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped as asked; nothing was written.</source>
        <translation>Wie gewünscht abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source> Nothing was sent to the cartridge.</source>
        <translation> An das Modul wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Save restored and verified.</source>
        <translation>Spielstand zurückgeschrieben und geprüft.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <translation>%1 ist keine Spielstanddatei.</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge.</source>
        <translation>%1 passt nicht zum Modul.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>dem Spielstand</translation>
    </message>
    <message>
        <source>Restore save…</source>
        <translation>„Spielstand zurückschreiben…“</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>Chip %1 Block %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, at %2</source>
        <translation>%1: 1 Byte weicht ab, bei %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes differ, first at %3</source>
        <translation>%1: %2 Bytes weichen ab, zuerst bei %3</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>alles 0xFF, wie es ein gelöschter Flash-Chip enthält</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>alles 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>%1 cannot be compared with.</source>
        <translation>Mit %1 kann nicht verglichen werden.</translation>
    </message>
    <message>
        <source>The cartridge could not be read whole.</source>
        <translation>Das Modul konnte nicht ganz gelesen werden.</translation>
    </message>
    <message>
        <source>The cartridge holds %1, byte for byte.</source>
        <translation>Das Modul enthält %1, Byte für Byte.</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, SHA-1 %3. The cartridge is unchanged.</source>
        <translation>%1, CRC-32 %2, SHA-1 %3. Das Modul ist unverändert.</translation>
    </message>
    <message>
        <source>The first %1 are the same, but the sizes differ.</source>
        <translation>Die ersten %1 sind gleich, aber die Größen weichen ab.</translation>
    </message>
    <message>
        <source>1 block differs:</source>
        <translation>1 Block weicht ab:</translation>
    </message>
    <message>
        <source>%1 blocks differ:</source>
        <translation>%1 Blöcke weichen ab:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more past the image&apos;s end: %2.</source>
        <translation>Das Modul enthält über das Ende des Images hinaus noch %1: %2.</translation>
    </message>
    <message>
        <source>The image holds %1 more past the cartridge&apos;s end: %2.</source>
        <translation>Das Image enthält über das Ende des Moduls hinaus noch %1: %2.</translation>
    </message>
    <message>
        <source>The cartridge is unchanged.</source>
        <translation>Das Modul ist unverändert.</translation>
    </message>
    <message>
        <source>The cartridge does not hold %1.</source>
        <translation>Das Modul enthält nicht %1.</translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Geschrieben und geprüft.</translation>
    </message>
    <message>
        <source>Not written: you chose Cancel.</source>
        <translation>Nicht geschrieben: Sie haben Abbrechen gewählt.</translation>
    </message>
    <message>
        <source>Writing stopped.</source>
        <translation>Schreiben abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped before anything was written.</source>
        <translation>Abgebrochen, bevor etwas geschrieben wurde.</translation>
    </message>
    <message>
        <source>Writing failed.</source>
        <translation>Schreiben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>start again and the backup takes another name</source>
        <translation>beim erneuten Start bekommt die Sicherung einen anderen Namen</translation>
    </message>
    <message>
        <source>%1 with %2, and tick Also write the system block.</source>
        <translation>%1 mit %2, und kreuzen Sie „Auch den Systemblock schreiben“ an.</translation>
    </message>
    <message>
        <source>%1 with %2.</source>
        <translation>%1 mit %2.</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>dem Image</translation>
    </message>
    <message>
        <source>Write image…</source>
        <translation>„Image schreiben…“</translation>
    </message>
    <message>
        <source>What the cartridge held before is in %1.</source>
        <translation>Was das Modul vorher enthielt, liegt in %1.</translation>
    </message>
    <message>
        <source> The system said: %1.</source>
        <translation> Das System meldete: %1.</translation>
    </message>
    <message>
        <source> Nothing was written. The cartridge is unchanged.</source>
        <translation> Es wurde nichts geschrieben. Das Modul ist unverändert.</translation>
    </message>
    <message>
        <source>On no list of known images, as a played cartridge&apos;s saves make its image its own; a second read gave the same bytes.</source>
        <translation>In keiner Liste bekannter Images, da die Spielstände eines gespielten Moduls sein Image zu einem eigenen machen; ein zweites Lesen ergab dieselben Bytes.</translation>
    </message>
    <message>
        <source>Another program may be using it: back up again once it is done.</source>
        <translation>Möglicherweise verwendet es ein anderes Programm: Sichern Sie erneut, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>Plug the reader in: the window finds it by itself. (No removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.)</source>
        <translation>Schließen Sie das Lesegerät an: Das Fenster findet es von selbst. (Kein Wechseldatenträger hat eine Datenträgerbezeichnung und eine O-DRIVER.DMP, die mit NGP oder GEN beginnen.)</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read</source>
        <translation>DUMP.ROM konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1</source>
        <translation>Das Lesen von DUMP.ROM schlug bei Offset %1 fehl</translation>
    </message>
    <message>
        <source>The reader was unplugged.</source>
        <translation>Das Lesegerät wurde abgezogen.</translation>
    </message>
    <message>
        <source>Plug it back in and back up again.</source>
        <translation>Schließen Sie es wieder an und sichern Sie erneut.</translation>
    </message>
    <message>
        <source>Check that it sits firmly in the reader, then back up again.</source>
        <translation>Prüfen Sie, ob es fest im Lesegerät sitzt, und sichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and that its drive can be written, then back up again.</source>
        <translation>Prüfen Sie, ob das Lesegerät angeschlossen ist und sein Laufwerk beschrieben werden kann, und sichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>The slot is empty, or the cartridge is blank or not seated: push it in firmly and press Detect.</source>
        <translation>Der Schacht ist leer, oder das Modul ist leer oder sitzt nicht richtig: Stecken Sie es fest ein und drücken Sie „Erkennen“.</translation>
    </message>
    <message>
        <source>Not backed up: the cartridge&apos;s size is unknown.</source>
        <translation>Nicht gesichert: Die Größe des Moduls ist unbekannt.</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so only you can tell its size: back up again and choose it.</source>
        <translation>Kein Flash-Chip hat geantwortet, und der Katalog führt dieses Spiel nicht, daher kennen nur Sie seine Größe: Sichern Sie erneut und wählen Sie sie.</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup: back up again under another name.</source>
        <translation>Während der Sicherung ist eine Datei dieses Namens entstanden: Sichern Sie erneut unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Back up again into another folder.</source>
        <translation>Sichern Sie erneut in einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1: back up under another name.</source>
        <translation>Ersetzt wird nur eine Datei oder eine Verknüpfung, und %1: Sichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>It is a list of known images the backup reads: back up under another name.</source>
        <translation>Es ist eine Liste bekannter Images, die die Sicherung liest: Sichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>It ends at %1, before the cartridge&apos;s %2 end: the reader serves less than the cartridge holds.</source>
        <translation>Sie endet bei %1, vor dem Ende des Moduls bei %2: Das Lesegerät liefert weniger, als das Modul enthält.</translation>
    </message>
    <message>
        <source>They differ first at offset %1, so the image cannot be trusted. Clean the cartridge&apos;s contacts and back up again.</source>
        <translation>Sie unterscheiden sich zuerst bei Offset %1, daher ist dem Image nicht zu trauen. Reinigen Sie die Kontakte des Moduls und sichern Sie erneut.</translation>
    </message>
    <message>
        <source>no list of known images has it; two reads agree</source>
        <translation>keine Liste bekannter Images enthält es; zwei Lesevorgänge stimmen überein</translation>
    </message>
    <message>
        <source>none answered (a mask ROM, or a chip not known)</source>
        <translation>keiner hat geantwortet (ein Masken-ROM oder ein unbekannter Chip)</translation>
    </message>
    <message>
        <source>%1 %2 onto the blank cartridge?</source>
        <translation>%2 auf das leere Modul %1?</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge, whose header could not be read?</source>
        <translation>%2 auf das Modul %1, dessen Header nicht gelesen werden konnte?</translation>
    </message>
    <message>
        <source>Nothing will be erased, and %1 written.</source>
        <translation>Es wird nichts gelöscht und %1 geschrieben.</translation>
    </message>
    <message>
        <source> (the report&apos;s fixed words for any flash chip; this cartridge&apos;s size is in the Cartridge panel)</source>
        <translation> (die festen Worte des Berichts für jeden Flash-Chip; die Größe dieses Moduls steht im Bereich „Modul“)</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%L1 already as the save</source>
        <translation>%L1 schon wie der Spielstand</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge, which held it already.</source>
        <translation>%1 (%2) ist auf dem Modul, das ihn schon enthielt.</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge. Blocks: %3; %4 programmed.</source>
        <translation>%1 (%2) ist auf dem Modul. Blöcke: %3; %4 programmiert.</translation>
    </message>
    <message>
        <source>The blocks as they were before are in %1.</source>
        <translation>Die Blöcke, wie sie vorher waren, liegen in %1.</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>Not written: the reader was unplugged while the question was open.</source>
        <translation>Nicht geschrieben: Das Lesegerät wurde abgezogen, während die Frage offen war.</translation>
    </message>
    <message>
        <source>Not written: the cartridge was taken out or changed while the question was open.</source>
        <translation>Nicht geschrieben: Das Modul wurde herausgenommen oder gewechselt, während die Frage offen war.</translation>
    </message>
    <message>
        <source>The reader was unplugged during the writing.</source>
        <translation>Das Lesegerät wurde während des Schreibens abgezogen.</translation>
    </message>
    <message>
        <source>The reader was unplugged; nothing was written.</source>
        <translation>Das Lesegerät wurde abgezogen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The reader stopped answering during the writing.</source>
        <translation>Das Lesegerät hat während des Schreibens aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>The reader stopped answering; nothing was written.</source>
        <translation>Das Lesegerät hat aufgehört zu antworten; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The cartridge is unchanged. Plug the reader back in and start again.</source>
        <translation>Das Modul ist unverändert. Schließen Sie das Lesegerät wieder an und beginnen Sie erneut.</translation>
    </message>
    <message>
        <source>The cartridge in the reader is not the one that was backed up, so nothing was written to it. Put the cartridge to write in the reader and start again.</source>
        <translation>Das Modul im Lesegerät ist nicht das gesicherte, daher wurde nichts darauf geschrieben. Stecken Sie das zu beschreibende Modul in das Lesegerät und beginnen Sie erneut.</translation>
    </message>
    <message>
        <source>Plug the reader back in</source>
        <translation>Schließen Sie das Lesegerät wieder an</translation>
    </message>
    <message>
        <source>Unplug the reader and plug it back in</source>
        <translation>Ziehen Sie das Lesegerät ab und schließen Sie es wieder an</translation>
    </message>
    <message>
        <source>, then put the cartridge back as below or write again.</source>
        <translation>, dann schreiben Sie das Modul wie unten zurück oder schreiben Sie erneut.</translation>
    </message>
    <message>
        <source>, then start again; the cartridge is unchanged.</source>
        <translation>, und beginnen Sie dann erneut; das Modul ist unverändert.</translation>
    </message>
    <message>
        <source>%L1 erased and programmed</source>
        <translation>%L1 gelöscht und programmiert</translation>
    </message>
    <message>
        <source>%L1 programmed without an erase</source>
        <translation>%L1 ohne Löschen programmiert</translation>
    </message>
    <message>
        <source>The backup made before the question was removed again, as nothing was written.</source>
        <translation>Die vor der Frage angelegte Sicherung wurde wieder entfernt, da nichts geschrieben wurde.</translation>
    </message>
    <message>
        <source>%L1 already as the image</source>
        <translation>%L1 schon wie das Image</translation>
    </message>
    <message>
        <source>%1 is on the cartridge, which held it already.</source>
        <translation>%1 ist auf dem Modul, das es schon enthielt.</translation>
    </message>
    <message>
        <source>%1 is on the cartridge. Blocks: %2; %3 programmed.</source>
        <translation>%1 ist auf dem Modul. Blöcke: %2; %3 programmiert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2.

Written onto the cartridge, it will not start on the console. Write it all the same?</source>
        <translation>%1 sieht nicht wie ein NEO-GEO-Pocket-Programm aus: %2.

Auf das Modul geschrieben, startet es auf der Konsole nicht. Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>Image schreiben</translation>
    </message>
    <message>
        <source>Write &amp;anyway</source>
        <translation>&amp;Trotzdem schreiben</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image: written as one, it would overwrite the game&apos;s first block.

Restore it onto the cartridge as a save instead?</source>
        <translation>%1 ist eine Spielstanddatei, kein Image: Als Image geschrieben, würde sie den ersten Block des Spiels überschreiben.

Stattdessen als Spielstand auf das Modul zurückschreiben?</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>Spielstand &amp;zurückschreiben…</translation>
    </message>
    <message>
        <source>Save to Mednafen</source>
        <translation>In Mednafen speichern</translation>
    </message>
    <message>
        <source>Mednafen already keeps a save for %1 in %2. Replace it with the cartridge&apos;s?</source>
        <translation>Mednafen hat für %1 schon einen Spielstand in %2. Durch den des Moduls ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>The cartridge holds another game.</source>
        <translation>Das Modul enthält ein anderes Spiel.</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version.</source>
        <translation>Sein Header ist nicht der des Images, für das der Spielstand ist: ein anderes Spiel oder eine andere Version.</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version. Nothing was changed.</source>
        <translation>Sein Header ist nicht der des Images, für das der Spielstand ist: ein anderes Spiel oder eine andere Version. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 changed: writing the blocks that differ.</source>
        <translation>%1 hat sich geändert: Die abweichenden Blöcke werden geschrieben.</translation>
    </message>
    <message>
        <source>Watching %1: each new build is written once it has stayed the same for a moment. Cancel ends the watch.</source>
        <translation>%1 wird beobachtet: Jeder neue Build wird geschrieben, sobald er einen Moment unverändert geblieben ist. „Abbrechen“ beendet die Beobachtung.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge</source>
        <translation>%1 ist größer als jedes Modul</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 ist jetzt eine Spielstanddatei, kein Image</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 sieht noch nicht wie ein NEO-GEO-Pocket-Programm aus: %2</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1; es wird gewartet, bis sie sich ändert.</translation>
    </message>
    <message>
        <source>%1 %2 written again and verified. Blocks: %L3 erased and programmed, %L4 programmed alone, %L5 already as the image; %L6 bytes programmed.</source>
        <translation>%1 %2 erneut geschrieben und geprüft. Blöcke: %L3 gelöscht und programmiert, %L4 nur programmiert, %L5 schon wie das Image; %L6 Bytes programmiert.</translation>
    </message>
    <message>
        <source>1 new build was written</source>
        <translation>1 neuer Build wurde geschrieben</translation>
    </message>
    <message>
        <source>%L1 new builds were written</source>
        <translation>%L1 neue Builds wurden geschrieben</translation>
    </message>
    <message>
        <source>What the cartridge held before the watch is in %1.</source>
        <translation>Was das Modul vor der Beobachtung enthielt, liegt in %1.</translation>
    </message>
    <message>
        <source>Watch ended; the cartridge holds the last build, written and verified.</source>
        <translation>Beobachtung beendet; das Modul enthält den letzten Build, geschrieben und geprüft.</translation>
    </message>
    <message>
        <source>%1 after the first write.</source>
        <translation>%1, nach dem ersten Schreiben.</translation>
    </message>
    <message>
        <source>The watch ended: %1 after the first write, and then this one did not end written.</source>
        <translation>Die Beobachtung endete: %1 nach dem ersten Schreiben, dann wurde dieser nicht fertig geschrieben.</translation>
    </message>
</context>
<context>
    <name>orvik::manager::CartridgePanel</name>
    <message>
        <source>Cartridge</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Japanese title:</source>
        <translation>Japanischer Titel:</translation>
    </message>
    <message>
        <source>Game number:</source>
        <translation>Spielnummer:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Flash chips:</source>
        <translation>Flash-Chips:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Prüfung:</translation>
    </message>
    <message>
        <source>No cartridge information: no reader with the NGP or GEN label.</source>
        <translation>Keine Modulinformationen: kein Lesegerät mit der Bezeichnung NGP oder GEN.</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>Das Modul konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>chip 0: %1</source>
        <translation>Chip 0: %1</translation>
    </message>
    <message>
        <source>Blank cartridge, or the slot is empty.</source>
        <translation>Leeres Modul, oder der Schacht ist leer.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header could not be read: is it seated well?</source>
        <translation>Der Header des Moduls konnte nicht gelesen werden: Sitzt es richtig?</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, chip 1: %1</source>
        <translation>, Chip 1: %1</translation>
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
        <translation>Leeres Modul.</translation>
    </message>
    <message>
        <source>unknown: no flash chip answered and the catalogue does not list the game</source>
        <translation>unbekannt: Kein Flash-Chip hat geantwortet, und der Katalog führt das Spiel nicht</translation>
    </message>
    <message>
        <source>%1, from its flash chip</source>
        <translation>%1, laut seinem Flash-Chip</translation>
    </message>
    <message>
        <source>%1, from the catalogue (its first flash chip holds %2)</source>
        <translation>%1, laut dem Katalog (sein erster Flash-Chip fasst %2)</translation>
    </message>
    <message>
        <source>%1 or more: a second flash chip is looked for when it is backed up</source>
        <translation>%1 oder mehr: Beim Sichern wird nach einem zweiten Flash-Chip gesucht</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ChangeQuestion</name>
    <message>
        <source>Also write the &amp;system block</source>
        <translation>Auch den S&amp;ystemblock schreiben</translation>
    </message>
    <message>
        <source>Also write the system block</source>
        <translation>Auch den Systemblock schreiben</translation>
    </message>
    <message>
        <source>&amp;Keep the backup even if nothing is written</source>
        <translation>Sicherung &amp;behalten, auch wenn nichts geschrieben wird</translation>
    </message>
    <message>
        <source>Keep the backup even if nothing is written</source>
        <translation>Sicherung behalten, auch wenn nichts geschrieben wird</translation>
    </message>
    <message>
        <source>Without it, a backup of a cartridge that ends unchanged is removed again</source>
        <translation>Ohne diese Option wird die Sicherung eines Moduls, das unverändert bleibt, wieder entfernt</translation>
    </message>
    <message>
        <source>&amp;Move backup…</source>
        <translation>Sicherung &amp;verschieben…</translation>
    </message>
    <message>
        <source>Put the backup in another folder, or under another name</source>
        <translation>Die Sicherung in einen anderen Ordner oder unter einen anderen Namen legen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move backup</source>
        <translation>Sicherung verschieben</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>NEO-GEO-Pocket-Images (*.ngc *.ngp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The backup stays where it is.</source>
        <translation>Die Sicherung bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Write &amp;again whenever the file changes</source>
        <translation>&amp;Erneut schreiben, sobald sich die Datei ändert</translation>
    </message>
    <message>
        <source>Write again whenever the file changes</source>
        <translation>Erneut schreiben, sobald sich die Datei ändert</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DiagnosisDialog</name>
    <message>
        <source>Reader diagnostics</source>
        <translation>Lesegerät-Diagnose</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>With a bug report, send this whole report: save it to a file, or copy it.</source>
        <translation>Senden Sie mit einem Fehlerbericht diesen ganzen Bericht: Speichern Sie ihn in eine Datei, oder kopieren Sie ihn.</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DropOverlay</name>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
</context>
<context>
    <name>orvik::manager::KnownListsDialog</name>
    <message>
        <source>List of known images</source>
        <translation>Liste bekannter Images</translation>
    </message>
    <message>
        <source>A list of known images cannot be used: %1

Remove it or choose another in File &gt; Lists of known images….</source>
        <translation>Eine Liste bekannter Images kann nicht verwendet werden: %1

Entfernen Sie sie, oder wählen Sie eine andere unter Datei &gt; Listen bekannter Images….</translation>
    </message>
    <message>
        <source>Lists of known images</source>
        <translation>Listen bekannter Images</translation>
    </message>
    <message>
        <source>Backups are verified and named with these lists first, in this order, then with the built-in list. A list may be a Logiqx XML or ClrMamePro DAT (as No-Intro publishes them), a MAME software list, a zip holding one, or the tool&apos;s own tab-separated format.</source>
        <translation>Sicherungen werden zuerst mit diesen Listen geprüft und benannt, in dieser Reihenfolge, dann mit der eingebauten Liste. Eine Liste kann eine Logiqx-XML- oder ClrMamePro-DAT-Datei sein (wie No-Intro sie veröffentlicht), eine MAME-Softwareliste, ein Zip mit einer davon oder das eigene tabulatorgetrennte Format des Werkzeugs.</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add a list of known images</source>
        <translation>Eine Liste bekannter Images hinzufügen</translation>
    </message>
    <message>
        <source>Lists of known images (*.dat *.xml *.zip *.tsv);;All files (*)</source>
        <translation>Listen bekannter Images (*.dat *.xml *.zip *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as a list of known images: %2</source>
        <translation>%1 kann nicht als Liste bekannter Images verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::LogView</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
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
        <translation>Keine Liste bekannter Images enthält dieses Image: Das Modul wird zum Vergleich noch einmal gelesen.</translation>
    </message>
    <message>
        <source>Reading it again to compare.</source>
        <translation>Wird zum Vergleich noch einmal gelesen.</translation>
    </message>
    <message>
        <source>Writing the blocks that differ, each read back and compared.</source>
        <translation>Die abweichenden Blöcke werden geschrieben, jeder zurückgelesen und verglichen.</translation>
    </message>
    <message>
        <source>Orvik Cart Manager</source>
        <translation>Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;Back up cartridge…</source>
        <translation>&amp;Modul sichern…</translation>
    </message>
    <message>
        <source>Copy the whole cartridge to an image file, verified</source>
        <translation>Das ganze Modul in eine Image-Datei kopieren, geprüft</translation>
    </message>
    <message>
        <source>&amp;Write image…</source>
        <translation>&amp;Image schreiben…</translation>
    </message>
    <message>
        <source>Write an image file onto the rewritable cartridge, backed up first and verified</source>
        <translation>Eine Image-Datei auf das wiederbeschreibbare Modul schreiben, zuerst gesichert und danach geprüft</translation>
    </message>
    <message>
        <source>Back up &amp;save…</source>
        <translation>&amp;Spielstand sichern…</translation>
    </message>
    <message>
        <source>Copy the save the cartridge holds to a save file, as emulators keep them</source>
        <translation>Den Spielstand des Moduls in eine Spielstanddatei kopieren, wie Emulatoren sie führen</translation>
    </message>
    <message>
        <source>Back up save, compared with a &amp;clean image…</source>
        <translation>Spielstand sichern, verglichen mit sa&amp;uberem Image…</translation>
    </message>
    <message>
        <source>Copy only what differs from an image of the same game without a save: an earlier backup, or any image on the list of known images</source>
        <translation>Nur kopieren, was von einem Image desselben Spiels ohne Spielstand abweicht: einer früheren Sicherung oder einem beliebigen Image der Liste bekannter Images</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>Spielstand &amp;zurückschreiben…</translation>
    </message>
    <message>
        <source>Write a save file onto the cartridge, the blocks it touches backed up first</source>
        <translation>Eine Spielstanddatei auf das Modul schreiben, die betroffenen Blöcke zuerst gesichert</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Erkennen</translation>
    </message>
    <message>
        <source>Ask the reader and the cartridge again</source>
        <translation>Lesegerät und Modul erneut befragen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About Orvik Cart Manager</source>
        <translation>Ü&amp;ber Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Reader &amp;diagnostics…</source>
        <translation>Lesegerät-&amp;Diagnose…</translation>
    </message>
    <message>
        <source>Check the reader with commands that change nothing, for a bug report</source>
        <translation>Das Lesegerät für einen Fehlerbericht mit Befehlen prüfen, die nichts verändern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>Modul sichern</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>NEO-GEO-Pocket-Images (*.ngc *.ngp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge to %1</source>
        <translation>Das Modul wird nach %1 gesichert</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Cartridge size</source>
        <translation>Größe des Moduls</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so its size is unknown.
Choose the cartridge&apos;s size to back it up:</source>
        <translation>Kein Flash-Chip hat geantwortet, und der Katalog führt dieses Spiel nicht, daher ist seine Größe unbekannt.
Wählen Sie die Größe des Moduls, um es zu sichern:</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>Image schreiben</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)</source>
        <translation>NEO-GEO-Pocket-Images (*.ngc *.ngp *.npc *.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>schreiben</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Writing %1 onto the cartridge</source>
        <translation>%1 wird auf das Modul geschrieben</translation>
    </message>
    <message>
        <source>Reading the cartridge for the backup.</source>
        <translation>Das Modul wird für die Sicherung gelesen.</translation>
    </message>
    <message>
        <source>Comparing the written range with the image.</source>
        <translation>Der geschriebene Bereich wird mit dem Image verglichen.</translation>
    </message>
    <message>
        <source>Clean image</source>
        <translation>Sauberes Image</translation>
    </message>
    <message>
        <source>Back up save</source>
        <translation>Spielstand sichern</translation>
    </message>
    <message>
        <source>Save files (*.ngf);;All files (*)</source>
        <translation>Spielstanddateien (*.ngf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to %1</source>
        <translation>Der Spielstand des Moduls wird nach %1 gesichert</translation>
    </message>
    <message>
        <source>Restore save</source>
        <translation>Spielstand zurückschreiben</translation>
    </message>
    <message>
        <source>Save files (*.ngf *.flash);;All files (*)</source>
        <translation>Spielstanddateien (*.ngf *.flash);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>zurückschreiben</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Zurückschreiben</translation>
    </message>
    <message>
        <source>Restoring %1 onto the cartridge</source>
        <translation>%1 wird auf das Modul zurückgeschrieben</translation>
    </message>
    <message>
        <source>Reading the blocks the save touches for the backup.</source>
        <translation>Die Blöcke, die der Spielstand berührt, werden für die Sicherung gelesen.</translation>
    </message>
    <message>
        <source>Comparing the written blocks with the save.</source>
        <translation>Die geschriebenen Blöcke werden mit dem Spielstand verglichen.</translation>
    </message>
    <message>
        <source>Backed up. Waiting for your answer…</source>
        <translation>Gesichert. Warten auf Ihre Antwort…</translation>
    </message>
    <message>
        <source>About Orvik Cart Manager</source>
        <translation>Über Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images onto rewritable ones: what orvik-cart does, from a window.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Sichert NEO-GEO-Pocket-Module im Orvik-USB-Modullesegerät, geprüft anhand der Listen bekannter Images, und schreibt Images auf wiederbeschreibbare Module: was orvik-cart tut, aus einem Fenster.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The reader is gone.</source>
        <translation>Das Lesegerät ist fort.</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>Ein anderes Programm verwendet das Lesegerät; es wird gewartet, bis es fertig ist…</translation>
    </message>
    <message>
        <source>Stopping the run before the window closes…</source>
        <translation>Der Lauf wird beendet, bevor sich das Fenster schließt…</translation>
    </message>
    <message>
        <source>Co&amp;mpare with image…</source>
        <translation>Mit Image &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Read the whole cartridge and compare it with an image file, block by block</source>
        <translation>Das ganze Modul lesen und Block für Block mit einer Image-Datei vergleichen</translation>
    </message>
    <message>
        <source>Save re&amp;port…</source>
        <translation>Be&amp;richt speichern…</translation>
    </message>
    <message>
        <source>Save a dump report of the last backup: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time</source>
        <translation>Einen Dump-Bericht der letzten Sicherung speichern: Lesegerät, Modul, Prüfsummen des Images, seine Prüfung und die Lesezeiten</translation>
    </message>
    <message>
        <source>&amp;Lists of known images…</source>
        <translation>&amp;Listen bekannter Images…</translation>
    </message>
    <message>
        <source>Choose the DATs and other lists backups are verified and named with</source>
        <translation>Die DATs und anderen Listen wählen, mit denen Sicherungen geprüft und benannt werden</translation>
    </message>
    <message>
        <source>Compare with image</source>
        <translation>Mit Image vergleichen</translation>
    </message>
    <message>
        <source>Comparing the cartridge with %1</source>
        <translation>Das Modul wird mit %1 verglichen</translation>
    </message>
    <message>
        <source>No list of known images has this cartridge&apos;s image: reading it again before comparing.</source>
        <translation>Keine Liste bekannter Images enthält das Image dieses Moduls: Es wird vor dem Vergleich noch einmal gelesen.</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Report saved to %1.</source>
        <translation>Bericht gespeichert nach %1.</translation>
    </message>
    <message>
        <source>Checking the reader for a bug report</source>
        <translation>Das Lesegerät wird für einen Fehlerbericht geprüft</translation>
    </message>
    <message>
        <source>The report is in its own window: save it or copy it for a bug report.</source>
        <translation>Der Bericht steht in einem eigenen Fenster: Speichern oder kopieren Sie ihn für einen Fehlerbericht.</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game: asking for its size.</source>
        <translation>Kein Flash-Chip hat geantwortet, und der Katalog führt dieses Spiel nicht: Die Größe wird erfragt.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: choose it to go on…</source>
        <translation>Die Größe des Moduls ist unbekannt: Wählen Sie sie, um fortzufahren…</translation>
    </message>
    <message>
        <source>A write</source>
        <translation>Ein Schreibvorgang</translation>
    </message>
    <message>
        <source>A save restore</source>
        <translation>Ein Zurückschreiben des Spielstands</translation>
    </message>
    <message>
        <source>There is no backup to move.</source>
        <translation>Es gibt keine Sicherung zum Verschieben.</translation>
    </message>
    <message>
        <source>%1 exists: a backup never replaces a file. Choose another name.</source>
        <translation>%1 existiert: Eine Sicherung ersetzt nie eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>It could not be moved to %1: %2.</source>
        <translation>Sie konnte nicht nach %1 verschoben werden: %2.</translation>
    </message>
    <message>
        <source>Only a file can be dropped here: an image to write onto the cartridge.</source>
        <translation>Hier kann nur eine Datei abgelegt werden: ein Image, das auf das Modul geschrieben wird.</translation>
    </message>
    <message>
        <source>Drop one image file at a time.</source>
        <translation>Legen Sie jeweils nur eine Image-Datei ab.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be written.</source>
        <translation>Nur eine Datei auf diesem Computer kann geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is a folder: drop an image file.</source>
        <translation>%1 ist ein Ordner: Legen Sie eine Image-Datei ab.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 ist keine Datei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>A run is under way: drop the image once it has ended.</source>
        <translation>Ein Vorgang läuft: Legen Sie das Image ab, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>No reader is ready to write %1 with.</source>
        <translation>Kein Lesegerät ist bereit, um %1 zu schreiben.</translation>
    </message>
    <message>
        <source>This cartridge has no flash chip that can be written.</source>
        <translation>Dieses Modul hat keinen Flash-Chip, der beschrieben werden kann.</translation>
    </message>
    <message>
        <source>Drop to write %1 onto the cartridge.</source>
        <translation>Ablegen, um %1 auf das Modul zu schreiben.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Waiting for the reader</source>
        <translation>Warten auf das Lesegerät</translation>
    </message>
    <message>
        <source>Earlier, with another cartridge:</source>
        <translation>Zuvor, mit einem anderen Modul:</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Anhalten und schließen</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and close?</source>
        <translation>%1 läuft: anhalten und schließen?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first. The window then shows which blocks were written and how to put the cartridge back, and closes.</source>
        <translation>Der Block, der gerade geschrieben wird, wird zuerst fertig geschrieben und geprüft. Das Fenster zeigt dann, welche Blöcke geschrieben wurden und wie das Modul wiederhergestellt wird, und schließt sich.</translation>
    </message>
    <message>
        <source>&amp;Stop and close</source>
        <translation>&amp;Anhalten und schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>Stop and end the session</source>
        <translation>Anhalten und die Sitzung beenden</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and let the session end?</source>
        <translation>%1 läuft: anhalten und die Sitzung enden lassen?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first; what the run left is kept in %1.</source>
        <translation>Der Block, der gerade geschrieben wird, wird zuerst fertig geschrieben und geprüft; was der Vorgang hinterlassen hat, steht dann in %1.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>the session ended</source>
        <translation>das Ende der Sitzung</translation>
    </message>
    <message>
        <source>Stopping the run: %1…</source>
        <translation>Der Vorgang wird angehalten: %1…</translation>
    </message>
    <message>
        <source>%1: %2 during a run. %3
%4
</source>
        <translation>%1: %2 während eines Vorgangs. %3
%4
</translation>
    </message>
    <message>
        <source>Save &amp;to Mednafen…</source>
        <translation>In Mednafen spei&amp;chern…</translation>
    </message>
    <message>
        <source>Copy the cartridge&apos;s save to where Mednafen looks for the save of its image</source>
        <translation>Den Spielstand des Moduls dorthin kopieren, wo Mednafen den Spielstand seines Images sucht</translation>
    </message>
    <message>
        <source>Restore &amp;from Mednafen…</source>
        <translation>&amp;Aus Mednafen zurückschreiben…</translation>
    </message>
    <message>
        <source>Write the save Mednafen keeps for the cartridge&apos;s image onto the cartridge</source>
        <translation>Den Spielstand, den Mednafen für das Image des Moduls hat, auf das Modul schreiben</translation>
    </message>
    <message>
        <source>&amp;Open in Mednafen</source>
        <translation>In Mednafen ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Start Mednafen on the image last written or backed up</source>
        <translation>Mednafen mit dem zuletzt geschriebenen oder gesicherten Image starten</translation>
    </message>
    <message>
        <source>Start Mednafen on %1</source>
        <translation>Mednafen mit %1 starten</translation>
    </message>
    <message>
        <source>Open in Mednafen (in the File menu) starts Mednafen on %1.</source>
        <translation>„In Mednafen öffnen“ (im Menü Datei) startet Mednafen mit %1.</translation>
    </message>
    <message>
        <source>Mednafen started on %1.</source>
        <translation>Mednafen wurde mit %1 gestartet.</translation>
    </message>
    <message>
        <source>Mednafen (%1) could not be started.</source>
        <translation>Mednafen (%1) konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Restore save… puts a save onto a cartridge that holds its game.</source>
        <translation>%1 ist eine Spielstanddatei, kein Image. „Spielstand zurückschreiben…“ schreibt einen Spielstand auf ein Modul, das sein Spiel enthält.</translation>
    </message>
    <message>
        <source>Waiting for your answer…</source>
        <translation>Warten auf Ihre Antwort…</translation>
    </message>
    <message>
        <source>The image Mednafen runs for %1</source>
        <translation>Das Image, das Mednafen für %1 startet</translation>
    </message>
    <message>
        <source>Nothing was saved to Mednafen.</source>
        <translation>Für Mednafen wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>Der Spielstandordner von Mednafen %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.</source>
        <translation>Mednafen lädt ihn, wenn es %1 startet.</translation>
    </message>
    <message>
        <source>Nothing was restored from Mednafen.</source>
        <translation>Aus Mednafen wurde nichts zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Mednafen keeps no save for %1: %2.</source>
        <translation>Mednafen hat keinen Spielstand für %1: %2.</translation>
    </message>
</context>
<context>
    <name>orvik::manager::MessageDialog</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ReaderPanel</name>
    <message>
        <source>Reader</source>
        <translation>Lesegerät</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Platine:</translation>
    </message>
    <message>
        <source>Looking for a reader…</source>
        <translation>Lesegerät wird gesucht…</translation>
    </message>
    <message>
        <source>No reader. Waiting for one: plug it in, and it shows here.</source>
        <translation>Kein Lesegerät. Warten auf eines: Schließen Sie es an, dann erscheint es hier.</translation>
    </message>
    <message>
        <source>Busy: another program is using the reader. Waiting until it is done…</source>
        <translation>Belegt: Ein anderes Programm verwendet das Lesegerät. Warten, bis es fertig ist…</translation>
    </message>
    <message>
        <source>Reader found on drive %1:</source>
        <translation>Lesegerät gefunden auf Laufwerk %1:</translation>
    </message>
    <message>
        <source>not one known (words %1)</source>
        <translation>keine bekannte (Wörter %1)</translation>
    </message>
</context>
<context>
    <name>orvik::manager::RunPanel</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result details</source>
        <translation>Ergebnisdetails</translation>
    </message>
    <message>
        <source>Stopping at the next safe point…</source>
        <translation>Wird am nächsten sicheren Punkt angehalten…</translation>
    </message>
    <message>
        <source>Waiting for the reader…</source>
        <translation>Warten auf das Lesegerät…</translation>
    </message>
    <message>
        <source>Stops the run at its next safe point: once the read or the block being written is done</source>
        <translation>Bricht den Vorgang am nächsten sicheren Punkt ab: sobald das Lesen oder der Block, der gerade geschrieben wird, fertig ist</translation>
    </message>
    <message>
        <source>Show in f&amp;older</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Open the folder of the file the run left, in the file manager</source>
        <translation>Öffnet den Ordner der Datei, die der Vorgang hinterlassen hat, im Dateimanager</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>Ein anderes Programm verwendet das Lesegerät; es wird gewartet, bis es fertig ist…</translation>
    </message>
</context>
</TS>
