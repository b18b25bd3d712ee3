<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupReport</name>
    <message>
        <source>its flash chips</source>
        <translation>ses puces flash</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>le catalogue</translation>
    </message>
    <message>
        <source>%L1 bytes (%L2 KiB)</source>
        <translation>%L1 octets (%L2 Kio)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 list</source>
        <translation>%1 de la liste %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>Fichier&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Size: %1, from %2
</source>
        <translation>Taille&#xa0;: %1, d&apos;après %2
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>Vérifiée&#xa0;: l&apos;image est %1.
</translation>
    </message>
    <message>
        <source>Verified: no. The image is %1, which its list knows as a bad dump; a second read gave the same bytes.
</source>
        <translation>Vérifiée&#xa0;: non. L&apos;image est %1, que sa liste connaît comme un mauvais dump&#xa0;; une seconde lecture a donné les mêmes octets.
</translation>
    </message>
    <message>
        <source>Verified: no. No list of known images has this image; a second read gave the same bytes.
A cartridge that has been played keeps its saves in its own flash, so its image may match no list.
</source>
        <translation>Vérifiée&#xa0;: non. Aucune liste d&apos;images connues ne contient cette image&#xa0;; une seconde lecture a donné les mêmes octets.
Une cartouche avec laquelle on a joué garde ses sauvegardes dans sa propre mémoire flash, si bien que son image peut ne correspondre à aucune liste.
</translation>
    </message>
    <message>
        <source>%1 was not replaced: %2, and --force replaces only a file or a link. Nothing was written.</source>
        <translation>%1 n&apos;a pas été remplacé&#xa0;: %2, et --force ne remplace qu&apos;un fichier ou un lien. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>Le lecteur n&apos;a pas pu être obtenu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>Aucun lecteur trouvé&#xa0;: aucune unité amovible n&apos;a un nom de volume et un O-DRIVER.DMP qui commencent par NGP ou GEN.</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1.</source>
        <translation>DUMP.ROM n&apos;a pas pu être lu%1.</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1%2; nothing was written.</source>
        <translation>La lecture de DUMP.ROM a échoué à la position %1%2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was written.</source>
        <translation>Une commande n&apos;a pas pu être envoyée au lecteur%1&#xa0;; on ne sait donc pas ce que répondraient les puces de la cartouche&#xa0;: vérifiez que le lecteur est branché et que son unité est accessible en écriture. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The cartridge has no valid header: the slot is empty, or the cartridge is blank or not seated.</source>
        <translation>La cartouche n&apos;a pas d&apos;en-tête valide&#xa0;: l&apos;emplacement est vide, ou la cartouche est vierge ou mal insérée.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: no flash chip answered and the catalogue does not list this game. Give it with --size (512K, 1M, 2M or 4M).</source>
        <translation>La taille de la cartouche est inconnue&#xa0;: aucune puce flash n&apos;a répondu et le catalogue ne connaît pas ce jeu. Indiquez-la avec --size (512K, 1M, 2M ou 4M).</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 existe déjà&#xa0;; donnez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is --known-list %2 itself, which the image is checked against; the image goes to another file. Nothing was written.</source>
        <translation>%1 est --known-list %2 lui-même, avec lequel l&apos;image est vérifiée&#xa0;; l&apos;image va dans un autre fichier. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>DUMP.ROM ends at %1, before the cartridge&apos;s %2 end; nothing was written.</source>
        <translation>DUMP.ROM se termine à %1, avant la fin de la cartouche à %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so the image cannot be trusted; nothing was written. Cleaning the cartridge&apos;s contacts may help.</source>
        <translation>Deux lectures de la cartouche diffèrent, d&apos;abord à la position %1, l&apos;image n&apos;est donc pas fiable&#xa0;; rien n&apos;a été écrit. Nettoyer les contacts de la cartouche peut aider.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Arrêté&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>--size gives %1, but the size from %2 is %3; reading %1.</source>
        <translation>--size donne %1, mais la taille d&apos;après %2 est %3&#xa0;; lecture de %1.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>Le CRC-32 est celui de %1, mais pas le %2&#xa0;: ce n&apos;est pas cette image.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>Le CRC-32 est celui de %1, dont la liste ne donne aucune autre empreinte&#xa0;; un CRC-32 seul ne peut pas vérifier une image.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE - writes the image to standard output, which --json needs for its object.</source>
        <translation>FILE - écrit l&apos;image sur la sortie standard, dont --json a besoin pour son objet.</translation>
    </message>
    <message>
        <source>FILE - writes the image to standard output, which is a terminal here; send it to a file or a program.</source>
        <translation>FILE - écrit l&apos;image sur la sortie standard, qui est ici un terminal&#xa0;; envoyez-la vers un fichier ou un programme.</translation>
    </message>
    <message>
        <source>No list of known images has this image: reading the cartridge again to compare.</source>
        <translation>Aucune liste d&apos;images connues ne contient cette image&#xa0;: nouvelle lecture de la cartouche pour comparer.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>orvik-cart: stopped%1.</source>
        <translation>orvik-cart&#xa0;: arrêté%1.</translation>
    </message>
    <message>
        <source>orvik-cart: the run is incomplete: %1</source>
        <translation>orvik-cart&#xa0;: l&apos;exécution est incomplète&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 existe déjà&#xa0;; donnez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>orvik-cart: the report could not be written to %1: %2</source>
        <translation>orvik-cart&#xa0;: le rapport n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>orvik-cart: stopped.</source>
        <translation>orvik-cart&#xa0;: arrêté.</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to write.</source>
        <translation>IMAGE manquante&#xa0;: le fichier image à écrire.</translation>
    </message>
    <message>
        <source> See orvik-cart --help.</source>
        <translation> Voir orvik-cart --help.</translation>
    </message>
    <message>
        <source>stopped while waiting for a reader.</source>
        <translation>arrêté pendant l&apos;attente d&apos;un lecteur.</translation>
    </message>
    <message>
        <source>orvik-cart: could not write the output: %1</source>
        <translation>orvik-cart&#xa0;: la sortie n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>--known-list %1</source>
        <translation>--known-list %1</translation>
    </message>
    <message>
        <source>orvik-cart: %1; looking again every 250 ms</source>
        <translation>orvik-cart&#xa0;: %1&#xa0;; nouvelle recherche toutes les 250 ms</translation>
    </message>
    <message>
        <source>--report %1 exists; give --force to replace it.</source>
        <translation>--report %1 existe déjà&#xa0;; donnez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>--report %1 could not be written: %2</source>
        <translation>--report %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to compare the cartridge with.</source>
        <translation>IMAGE manquante&#xa0;: le fichier image auquel comparer la cartouche.</translation>
    </message>
    <message>
        <source>--settle goes with --watch: how long IMAGE must stay the same before it is written again.</source>
        <translation>--settle va avec --watch&#xa0;: combien de temps IMAGE doit rester inchangée avant d&apos;être réécrite.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>Le dossier de sauvegardes de Mednafen %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to write, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>FILE manquant&#xa0;: le fichier de sauvegarde à écrire, ou --for IMAGE pour celui de Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen has no save for %1: %2.</source>
        <translation>Mednafen n&apos;a aucune sauvegarde pour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to put onto the cartridge, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>FILE manquant&#xa0;: le fichier de sauvegarde à mettre sur la cartouche, ou --for IMAGE pour celui de Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.
</source>
        <translation>Mednafen la charge quand il lance %1.
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No reader was found: check that it is plugged in and its drive mounted (on Linux, a removable drive, or a folder given with ORVIK_DRIVES), then run the check again.</source>
        <translation>Aucun lecteur n&apos;a été trouvé&#xa0;: vérifiez qu&apos;il est branché et son unité montée (sous Linux, un lecteur amovible, ou un dossier donné par ORVIK_DRIVES), puis relancez la vérification.</translation>
    </message>
    <message>
        <source>Another program kept the reader busy the whole time: let it finish, then run the check again.</source>
        <translation>Un autre programme a occupé le lecteur tout le temps&#xa0;: laissez-le finir, puis relancez la vérification.</translation>
    </message>
    <message>
        <source>The check was stopped before its end; what it found is below.</source>
        <translation>La vérification a été arrêtée avant sa fin&#xa0;; ce qu&apos;elle a trouvé figure ci-dessous.</translation>
    </message>
    <message>
        <source>The reader was found but does not answer every command (the errors below say why): nothing can be read from it.</source>
        <translation>Le lecteur a été trouvé mais ne répond pas à toutes les commandes (les erreurs ci-dessous disent pourquoi)&#xa0;: rien ne peut y être lu.</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands find another drive first: only one reader may be attached, or give the drive with --drive.</source>
        <translation>Détecter trouve ce lecteur, mais les commandes de cartouche trouvent d&apos;abord une autre unité&#xa0;: ne branchez qu&apos;un lecteur, ou indiquez l&apos;unité avec --drive.</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands do not: its volume label and its identity must both begin with NGP or GEN.</source>
        <translation>Détecter trouve ce lecteur, mais pas les commandes de cartouche&#xa0;: son nom de volume et son identité doivent tous deux commencer par NGP ou GEN.</translation>
    </message>
    <message>
        <source>The reader answers its commands, but DUMP.ROM could not be read (the errors below say why): backups would fail.</source>
        <translation>Le lecteur répond à ses commandes, mais DUMP.ROM n&apos;a pas pu être lu (les erreurs ci-dessous disent pourquoi)&#xa0;: les copies échoueraient.</translation>
    </message>
    <message>
        <source>The reader works, but no cartridge header could be read: put the cartridge in again, its contacts clean. An empty slot or a blank cartridge reads this way too.</source>
        <translation>Le lecteur fonctionne, mais aucun en-tête de cartouche n&apos;a pu être lu&#xa0;: réinsérez la cartouche, ses contacts propres. Un emplacement vide ou une cartouche vierge se lit ainsi aussi.</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing untested: the chip did not answer the identifier read (a mask ROM cartridge answers so).</source>
        <translation>Ce lecteur est prêt pour les copies&#xa0;; écriture non testée&#xa0;: la puce n&apos;a pas répondu à la lecture de l&apos;identifiant (une cartouche à ROM masquée répond ainsi).</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing would be refused: it did not carry out a command file written over in place, which writing relies on.</source>
        <translation>Ce lecteur est prêt pour les copies&#xa0;; l&apos;écriture serait refusée&#xa0;: il n&apos;a pas exécuté un fichier de commandes réécrit sur place, ce dont dépend l&apos;écriture.</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing. Its bus shows chip 0 again at 0x200000, which the tool tells from a second chip.</source>
        <translation>Ce lecteur est prêt pour les copies et pour l&apos;écriture. Son bus montre de nouveau la puce 0 à 0x200000, ce que l&apos;outil distingue d&apos;une seconde puce.</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing.</source>
        <translation>Ce lecteur est prêt pour les copies et pour l&apos;écriture.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>drive %1: </source>
        <translation>unité %1&#xa0;: </translation>
    </message>
    <message>
        <source>passed over: nothing is there</source>
        <translation>ignorée&#xa0;: il n&apos;y a rien</translation>
    </message>
    <message>
        <source>passed over: not a removable drive</source>
        <translation>ignorée&#xa0;: ce n&apos;est pas une unité amovible</translation>
    </message>
    <message>
        <source>passed over: its volume label could not be read</source>
        <translation>ignorée&#xa0;: son nom de volume n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>passed over: its volume label &quot;%1&quot; lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>ignorée&#xa0;: son nom de volume «&#xa0;%1&#xa0;» n&apos;a pas l&apos;étiquette du lecteur (NGP ou GEN)</translation>
    </message>
    <message>
        <source>passed over: no identity file</source>
        <translation>ignorée&#xa0;: pas de fichier d&apos;identité</translation>
    </message>
    <message>
        <source>passed over: its identity file lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>ignorée&#xa0;: son fichier d&apos;identité n&apos;a pas l&apos;étiquette du lecteur (NGP ou GEN)</translation>
    </message>
    <message>
        <source>taken as the reader</source>
        <translation>prise comme lecteur</translation>
    </message>
    <message>
        <source>no drive was there to examine</source>
        <translation>aucune unité n&apos;était là à examiner</translation>
    </message>
</context>
<context>
    <name>DumpThread</name>
    <message>
        <source>Open device...</source>
        <translation>Ouverture du périphérique...</translation>
    </message>
    <message>
        <source>Can not open device.</source>
        <translation>Impossible d&apos;ouvrir le périphérique.</translation>
    </message>
    <message>
        <source>Find: </source>
        <translation>Trouvé&#xa0;: </translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Micrologiciel&#xa0;: </translation>
    </message>
    <message>
        <source>Read serial number...</source>
        <translation>Lecture du numéro de série...</translation>
    </message>
    <message>
        <source>SN: </source>
        <translation>N° de série&#xa0;: </translation>
    </message>
    <message>
        <source>FW: </source>
        <translation>FW&#xa0;: </translation>
    </message>
</context>
<context>
    <name>FlashReport</name>
    <message>
        <source>give the backup another name with --backup-to</source>
        <translation>donnez un autre nom à la copie avec --backup-to</translation>
    </message>
    <message>
        <source>Image: %1, %L2 bytes
</source>
        <translation>Image&#xa0;: %1, %L2 octets
</translation>
    </message>
    <message>
        <source>Chips: %1
</source>
        <translation>Puces&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Backup: %1
</source>
        <translation>Copie&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Blocks: %1 erased and programmed, %2 programmed, %3 skipped (already as the image)</source>
        <translation>Blocs&#xa0;: %1 effacés et programmés, %2 programmés, %3 passés (déjà comme l&apos;image)</translation>
    </message>
    <message>
        <source>, %1 left alone (system block)</source>
        <translation>, %1 laissés tels quels (bloc système)</translation>
    </message>
    <message>
        <source>
Bytes programmed: %L1
</source>
        <translation>
Octets programmés&#xa0;: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>Écrite et vérifiée.
</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source> Give --system-block to write it too.</source>
        <translation> Donnez --system-block pour l&apos;écrire aussi.</translation>
    </message>
    <message>
        <source> Give --force-image to write it all the same.</source>
        <translation> Donnez --force-image pour l&apos;écrire quand même.</translation>
    </message>
    <message>
        <source> To put its save onto the cartridge: orvik-cart restore-save %1</source>
        <translation> Pour mettre sa sauvegarde sur la cartouche&#xa0;: orvik-cart restore-save %1</translation>
    </message>
</context>
<context>
    <name>FlashWatch</name>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 bytes)</source>
        <translation>%1 est plus grand que toute cartouche (%L2 octets)</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 est maintenant un fichier de sauvegarde, pas une image</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 ne ressemble pas encore à un programme NEO GEO Pocket&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 Written again and verified: %2, %L3 bytes; blocks: %L4 erased and programmed, %L5 programmed, %L6 skipped</source>
        <translation>%1 Réécrite et vérifiée&#xa0;: %2, %L3 octets&#xa0;; blocs&#xa0;: %L4 effacés et programmés, %L5 programmés, %L6 passés</translation>
    </message>
    <message>
        <source>, %L1 left alone (system block)</source>
        <translation>, %L1 laissés tels quels (bloc système)</translation>
    </message>
    <message>
        <source>; %L1 bytes programmed.</source>
        <translation>&#xa0;; %L1 octets programmés.</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1&#xa0;; attente d&apos;un changement.</translation>
    </message>
    <message>
        <source>%1 changed (%L2 bytes): writing the blocks that differ.</source>
        <translation>%1 a changé (%L2 octets)&#xa0;: écriture des blocs qui diffèrent.</translation>
    </message>
    <message>
        <source>watching %1: each new build is written once it has stayed the same for %2 s. Ctrl-C ends the watch.</source>
        <translation>surveillance de %1&#xa0;: chaque nouvelle version est écrite dès qu&apos;elle est restée inchangée %2 s. Ctrl-C met fin à la surveillance.</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (1 written again).</source>
        <translation>la surveillance a pris fin&#xa0;: la cartouche contient la dernière version écrite, vérifiée (1 réécrite).</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (%L1 written again).</source>
        <translation>la surveillance a pris fin&#xa0;: la cartouche contient la dernière version écrite, vérifiée (%L1 réécrites).</translation>
    </message>
    <message>
        <source>That backup holds the cartridge as it was before the watch; orvik-cart flash %1 writes this build whole.</source>
        <translation>Cette copie contient la cartouche telle qu&apos;elle était avant la surveillance&#xa0;; orvik-cart flash %1 écrit cette version en entier.</translation>
    </message>
    <message>
        <source>the watch ended after 1 written again.</source>
        <translation>la surveillance a pris fin après 1 réécriture.</translation>
    </message>
    <message>
        <source>the watch ended after %L1 written again.</source>
        <translation>la surveillance a pris fin après %L1 réécritures.</translation>
    </message>
</context>
<context>
    <name>FlashWords</name>
    <message>
        <source>chip %1 block %2 (%3-%4)</source>
        <translation>puce %1 bloc %2 (%3-%4)</translation>
    </message>
    <message>
        <source>chip %1 %2, %L3 KiB</source>
        <translation>puce %1 %2, %L3 Kio</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>Le lecteur n&apos;a pas pu être obtenu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>Aucun lecteur trouvé&#xa0;: aucune unité amovible n&apos;a un nom de volume et un O-DRIVER.DMP qui commencent par NGP ou GEN.</translation>
    </message>
    <message>
        <source>The image could not be read: %1.</source>
        <translation>L&apos;image n&apos;a pas pu être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to write.</source>
        <translation>%1 est vide&#xa0;: il n&apos;y a rien à écrire.</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 KiB).</source>
        <translation>%1 est plus grand que toute cartouche (%L2 Kio).</translation>
    </message>
    <message>
        <source>%1 is %L2 bytes, more than the cartridge&apos;s flash chips hold (%L3 bytes).</source>
        <translation>%1 fait %L2 octets, plus que ne contiennent les puces flash de la cartouche (%L3 octets).</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1; nothing was changed.</source>
        <translation>DUMP.ROM n&apos;a pas pu être lu%1&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was changed.</source>
        <translation>Une commande n&apos;a pas pu être envoyée au lecteur%1&#xa0;; on ne sait donc pas ce que répondraient les puces de la cartouche&#xa0;: vérifiez que le lecteur est branché et que son unité est accessible en écriture. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The cartridge has no flash chip that can be written: chip %1 answered %2, which is no known flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed.</source>
        <translation>La cartouche n&apos;a aucune puce flash inscriptible&#xa0;: la puce %1 a répondu %2, qui n&apos;est aucune puce flash connue (une cartouche à ROM masquée répond par ses propres octets). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>A flash chip did not answer the identifier read and the reset as it did a moment before, so the reader or the chip does not take the commands writing needs. Nothing was changed.</source>
        <translation>Une puce flash n&apos;a pas répondu à la lecture de l&apos;identifiant et à la remise à zéro comme elle l&apos;avait fait un instant plus tôt&#xa0;; le lecteur ou la puce n&apos;accepte donc pas les commandes dont l&apos;écriture a besoin. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 exists; %2. Nothing was changed.</source>
        <translation>%1 existe déjà&#xa0;; %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The backup could not be written: %1. Nothing was changed.</source>
        <translation>La copie n&apos;a pas pu être écrite&#xa0;: %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so no backup of it can be trusted. Nothing was changed; cleaning the cartridge&apos;s contacts may help.</source>
        <translation>Deux lectures de la cartouche diffèrent, d&apos;abord à la position %1&#xa0;; aucune copie n&apos;en est donc fiable. Rien n&apos;a été modifié&#xa0;; nettoyer les contacts de la cartouche peut aider.</translation>
    </message>
    <message>
        <source>Stopped at a second request once the erase of %1 had ended; that block was left erased, not programmed.</source>
        <translation>Arrêté à une seconde demande une fois l&apos;effacement de %1 terminé&#xa0;; ce bloc est resté effacé, non programmé.</translation>
    </message>
    <message>
        <source>Stopped after the block in progress was written and verified.</source>
        <translation>Arrêté après l&apos;écriture et la vérification du bloc en cours.</translation>
    </message>
    <message>
        <source>Stopped; nothing was changed.</source>
        <translation>Arrêté&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The reader failed%1 while the written range was read for the last comparison.</source>
        <translation>Le lecteur a échoué%1 pendant la lecture de la plage écrite pour la dernière comparaison.</translation>
    </message>
    <message>
        <source>The reader failed%1; writing stopped at once.</source>
        <translation>Le lecteur a échoué%1&#xa0;; l&apos;écriture s&apos;est arrêtée aussitôt.</translation>
    </message>
    <message>
        <source>%1 still differs from %2 at %3 after a second try; the chip was reset and writing stopped.</source>
        <translation>%1 diffère encore de %2 à %3 après un second essai&#xa0;; la puce a été remise à zéro et l&apos;écriture arrêtée.</translation>
    </message>
    <message>
        <source>%1 was still erasing after %L2 s, twice the slowest erase of these chips; writing stopped. The chip may go on erasing: unplug the reader and plug it in again before the cartridge is put back.</source>
        <translation>%1 effaçait encore après %L2 s, le double de l&apos;effacement le plus lent de ces puces&#xa0;; l&apos;écriture s&apos;est arrêtée. La puce peut continuer d&apos;effacer&#xa0;: débranchez le lecteur et rebranchez-le avant de remettre la cartouche en état.</translation>
    </message>
    <message>
        <source>%1 is write-protected: it ignored every erase and program. Writing stopped; the block holds what it held.</source>
        <translation>%1 est protégé en écriture&#xa0;: il a ignoré chaque effacement et chaque programmation. L&apos;écriture s&apos;est arrêtée&#xa0;; le bloc contient ce qu&apos;il contenait.</translation>
    </message>
    <message>
        <source>The last comparison of the written range found the cartridge differs from %1 at %2.</source>
        <translation>La dernière comparaison de la plage écrite a trouvé que la cartouche diffère de %1 à %2.</translation>
    </message>
    <message>
        <source>The change was not confirmed; nothing was changed.</source>
        <translation>La modification n&apos;a pas été confirmée&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was backed up, first at offset %1: it was changed or replaced while the question was open. Nothing was changed.</source>
        <translation>La cartouche ne contient plus ce qui a été copié, d&apos;abord à la position %1&#xa0;: elle a été modifiée ou remplacée pendant que la question était ouverte. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The backup is in %1.</source>
        <translation>La copie est dans %1.</translation>
    </message>
    <message>
        <source>Blocks written: none.</source>
        <translation>Blocs écrits&#xa0;: aucun.</translation>
    </message>
    <message>
        <source>Blocks written: %1.</source>
        <translation>Blocs écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>May be half-written: %1%2; erase and write it again.</source>
        <translation>Peut-être à moitié écrit&#xa0;: %1%2&#xa0;; effacez-le et écrivez-le à nouveau.</translation>
    </message>
    <message>
        <source>, the system block, which the console tests at every boot</source>
        <translation>, le bloc système, que la console vérifie à chaque démarrage</translation>
    </message>
    <message>
        <source>Every other block holds what it held before.</source>
        <translation>Chaque autre bloc contient ce qu&apos;il contenait avant.</translation>
    </message>
    <message>
        <source>To put the cartridge back as it was: %1</source>
        <translation>Pour remettre la cartouche comme elle était&#xa0;: %1</translation>
    </message>
    <message>
        <source>The image differs from the cartridge in the system block, which the console tests at every boot; it was left as it is.</source>
        <translation>L&apos;image diffère de la cartouche dans le bloc système, que la console vérifie à chaque démarrage&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2. Nothing was changed.</source>
        <translation>%1 ne ressemble pas à un programme NEO GEO Pocket&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Nothing was changed.</source>
        <translation>%1 est un fichier de sauvegarde, pas une image. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was last written onto it, first at offset %1: it was swapped or changed since. Nothing was changed.</source>
        <translation>La cartouche ne contient plus ce qui y a été écrit en dernier, d&apos;abord à la position %1&#xa0;: elle a été échangée ou modifiée depuis. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>Gui</name>
    <message>
        <source>Can not found device.</source>
        <translation>Périphérique introuvable.</translation>
    </message>
    <message>
        <source>--Device information--</source>
        <translation>--Informations sur le périphérique--</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Périphérique&#xa0;: </translation>
    </message>
    <message>
        <source>Can not Detected Cartridge info.</source>
        <translation>Impossible de détecter les informations de la cartouche.</translation>
    </message>
    <message>
        <source>--Flash cart information--</source>
        <translation>--Informations sur la cartouche flash--</translation>
    </message>
    <message>
        <source>Flash type: Brisek.</source>
        <translation>Type de flash&#xa0;: Brisek.</translation>
    </message>
    <message>
        <source>Flash type: Orvik V1.</source>
        <translation>Type de flash&#xa0;: Orvik V1.</translation>
    </message>
    <message>
        <source>Flash size: 32mbit.</source>
        <translation>Taille de la flash&#xa0;: 32 Mbit.</translation>
    </message>
    <message>
        <source>Can not detected cartridge info
</source>
        <translation>Impossible de détecter les informations de la cartouche
</translation>
    </message>
    <message>
        <source>Cartridge is blank or no cartridge!</source>
        <translation>La cartouche est vierge, ou il n&apos;y a pas de cartouche&#xa0;!</translation>
    </message>
    <message>
        <source>--Game cart information--</source>
        <translation>--Informations sur la cartouche de jeu--</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Titre (anglais)&#xa0;: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titre&#xa0;: </translation>
    </message>
    <message>
        <source>SIZE: </source>
        <translation>TAILLE&#xa0;: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>Système&#xa0;: </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
</context>
<context>
    <name>ImageFaults</name>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>it is a save file (it begins with the save format&apos;s mark), not an image</source>
        <translation>c&apos;est un fichier de sauvegarde (il commence par la marque du format de sauvegarde), pas une image</translation>
    </message>
    <message>
        <source>it does not begin with the licence text the console checks at start-up (%1)</source>
        <translation>elle ne commence pas par le texte de licence que la console vérifie au démarrage (%1)</translation>
    </message>
    <message>
        <source>its licence text reads &quot;%1&quot;, where the console checks for %2</source>
        <translation>son texte de licence est «&#xa0;%1&#xa0;», là où la console vérifie %2</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the licence text the console checks</source>
        <translation>elle se termine après %L1 octets, au milieu du texte de licence que vérifie la console</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the header (its fields take the first %L2)</source>
        <translation>elle se termine après %L1 octets, au milieu de l&apos;en-tête (ses champs occupent les %L2 premiers)</translation>
    </message>
    <message>
        <source>its start address %1 is outside the cartridge&apos;s window on the console&apos;s bus (0x200000-0x3fffff, and 0x800000-0x9fffff for a second chip)</source>
        <translation>son adresse de départ %1 est hors de la fenêtre de la cartouche sur le bus de la console (0x200000-0x3fffff, et 0x800000-0x9fffff pour une seconde puce)</translation>
    </message>
    <message>
        <source>its start address %1 lies past the image&apos;s end (%L2 bytes)</source>
        <translation>son adresse de départ %1 se trouve après la fin de l&apos;image (%L2 octets)</translation>
    </message>
    <message>
        <source>its system byte is 0x%1, which the console does not know (0x00 monochrome, 0x10 colour)</source>
        <translation>son octet de système est 0x%1, que la console ne connaît pas (0x00 monochrome, 0x10 couleur)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>LogNotices</name>
    <message>
        <source>Waiting for a reader...</source>
        <translation>Attente d&apos;un lecteur...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to 1 second...</source>
        <translation>Le lecteur est occupé par une autre exécution&#xa0;; attente d&apos;au plus 1 seconde...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to %L1 seconds...</source>
        <translation>Le lecteur est occupé par une autre exécution&#xa0;; attente d&apos;au plus %L1 secondes...</translation>
    </message>
</context>
<context>
    <name>MednafenWords</name>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and no mednafen.exe is on the PATH. Set MEDNAFEN_HOME to the folder Mednafen is in.</source>
        <translation>Le dossier de Mednafen est introuvable&#xa0;: MEDNAFEN_HOME et HOME ne sont pas définis et aucun mednafen.exe n&apos;est dans le PATH. Donnez à MEDNAFEN_HOME le dossier où se trouve Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and the user has no home folder. Set MEDNAFEN_HOME to Mednafen&apos;s folder.</source>
        <translation>Le dossier de Mednafen est introuvable&#xa0;: MEDNAFEN_HOME et HOME ne sont pas définis et l&apos;utilisateur n&apos;a pas de dossier personnel. Donnez à MEDNAFEN_HOME le dossier de Mednafen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is no image of a cartridge: it holds %L2 bytes.</source>
        <translation>%1 n&apos;est pas une image de cartouche&#xa0;: il contient %L2 octets.</translation>
    </message>
    <message>
        <source>%1 is a save file, not the image Mednafen runs.</source>
        <translation>%1 est un fichier de sauvegarde, pas l&apos;image que lance Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen is set to name saves &quot;%1&quot; (filesys.fname_sav in %2); only its default, %3, is known here.</source>
        <translation>Mednafen est réglé pour nommer les sauvegardes «&#xa0;%1&#xa0;» (filesys.fname_sav dans %2)&#xa0;; seul son réglage par défaut, %3, est connu ici.</translation>
    </message>
    <message>
        <source>looked for %1 and %2</source>
        <translation>cherché&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>looked for %1</source>
        <translation>cherché&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Bad drive &apos;%1&apos;: expected one letter from A to Z.</source>
        <translation>Unité «&#xa0;%1&#xa0;» incorrecte&#xa0;: une lettre de A à Z est attendue.</translation>
    </message>
    <message>
        <source>Bad wait &apos;%1&apos;: expected a number of seconds, or nothing to wait until a reader appears.</source>
        <translation>Attente «&#xa0;%1&#xa0;» incorrecte&#xa0;: un nombre de secondes est attendu, ou rien pour attendre qu&apos;un lecteur apparaisse.</translation>
    </message>
    <message>
        <source>Bad busy wait &apos;%1&apos;: expected a number of seconds from 0 to %L2.</source>
        <translation>Attente d&apos;un lecteur occupé «&#xa0;%1&#xa0;» incorrecte&#xa0;: un nombre de secondes de 0 à %L2 est attendu.</translation>
    </message>
    <message>
        <source>Bad size &apos;%1&apos;: expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M.</source>
        <translation>Taille «&#xa0;%1&#xa0;» incorrecte&#xa0;: 512K, 1M, 2M, 4M ou un nombre d&apos;octets multiple de 1024, jusqu&apos;à 4M, est attendu.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Missing command: %1.</source>
        <translation>Commande manquante&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;: expected %2.</source>
        <translation>Commande «&#xa0;%1&#xa0;» inconnue&#xa0;: %2 est attendu.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument «&#xa0;%1&#xa0;» inattendu.</translation>
    </message>
    <message>
        <source>An empty argument (&apos;&apos;) names nothing.</source>
        <translation>Un argument vide (&apos;&apos;) ne désigne rien.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>--%1 is an option of %2.</source>
        <translation>--%1 est une option de %2.</translation>
    </message>
    <message>
        <source>Bad settle time &apos;%1&apos;: expected seconds from 0 to %L2, such as 1 or 0.5.</source>
        <translation>Délai de stabilisation «&#xa0;%1&#xa0;» invalide&#xa0;: attendu des secondes de 0 à %L2, comme 1 ou 0.5.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>the image</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>la sauvegarde</translation>
    </message>
    <message>
        <source>orvik-cart: Every block is written; the last comparison with %1 is under way, and the run ends with it.</source>
        <translation>orvik-cart&#xa0;: chaque bloc est écrit&#xa0;; la dernière comparaison avec %1 est en cours, et l&apos;exécution se termine avec elle.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping; nothing on the cartridge has been changed by this run yet.</source>
        <translation>orvik-cart&#xa0;: arrêt&#xa0;; cette exécution n&apos;a encore rien modifié sur la cartouche.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping now would leave the block at %1 half-programmed, so it is finished and verified first.</source>
        <translation>orvik-cart&#xa0;: s&apos;arrêter maintenant laisserait le bloc à %1 à moitié programmé&#xa0;; il est donc d&apos;abord terminé et vérifié.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the block at %1 is written and verified; Ctrl-C again stops before it is programmed, where that has not begun.</source>
        <translation>orvik-cart&#xa0;: arrêt dès que le bloc à %1 sera écrit et vérifié&#xa0;; un nouveau Ctrl-C arrête avant sa programmation, si elle n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the erase of the block at %1 has ended, which no chip can cut short; it is then left erased, holding neither what it held nor %2, and the command printed at the end puts the cartridge back.</source>
        <translation>orvik-cart&#xa0;: arrêt dès que l&apos;effacement du bloc à %1, qu&apos;aucune puce ne peut abréger, sera terminé&#xa0;; il restera alors effacé, ne contenant ni ce qu&apos;il contenait ni %2, et la commande affichée à la fin remet la cartouche en état.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping before the block at %1 is programmed; it holds what it held.</source>
        <translation>orvik-cart&#xa0;: arrêt avant la programmation du bloc à %1&#xa0;; il contient ce qu&apos;il contenait.</translation>
    </message>
    <message>
        <source>reading the cartridge for the backup</source>
        <translation>lecture de la cartouche pour la copie</translation>
    </message>
    <message>
        <source>reading it again to compare</source>
        <translation>nouvelle lecture pour comparer</translation>
    </message>
    <message>
        <source>comparing the written range with %1</source>
        <translation>comparaison de la plage écrite avec %1</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>erasing %1</source>
        <translation>effacement de %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>écriture de %1</translation>
    </message>
    <message>
        <source>verifying %1</source>
        <translation>vérification de %1</translation>
    </message>
    <message>
        <source>%1, %L2 of %L3 bytes</source>
        <translation>%1, %L2 octets sur %L3</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, reste %2</translation>
    </message>
</context>
<context>
    <name>RunLines</name>
    <message>
        <source>&gt;Failure!</source>
        <translation>&gt;Échec&#xa0;!</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Réussite&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>Records: none.
</source>
        <translation>Enregistrements&#xa0;: aucun.
</translation>
    </message>
    <message>
        <source>  %1  %L2 bytes
</source>
        <translation>  %1  %L2 octets
</translation>
    </message>
    <message>
        <source>Records: %L1, %L2 bytes, at console addresses:
</source>
        <translation>Enregistrements&#xa0;: %L1, %L2 octets, aux adresses de la console&#xa0;:
</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%L3 KiB at %4)</source>
        <translation>puce %1 bloc %2 (%L3 Kio à %4)</translation>
    </message>
    <message>
        <source>Taken: the blocks games usually save to, whole: %1.
A game that saves elsewhere needs --clean IMAGE, an image of the same game without a save.
</source>
        <translation>Pris&#xa0;: les blocs où les jeux sauvegardent d&apos;habitude, entiers&#xa0;: %1.
Un jeu qui sauvegarde ailleurs a besoin de --clean IMAGE, une image du même jeu sans sauvegarde.
</translation>
    </message>
    <message>
        <source>Clean image: %1, %2.
</source>
        <translation>Image propre&#xa0;: %1, %2.
</translation>
    </message>
    <message>
        <source>on no list of known images</source>
        <translation>sur aucune liste d&apos;images connues</translation>
    </message>
    <message>
        <source>The cartridge holds the clean image&apos;s bytes outside its system blocks: it holds no save.
</source>
        <translation>La cartouche contient les octets de l&apos;image propre hors de ses blocs système&#xa0;: elle ne contient aucune sauvegarde.
</translation>
    </message>
    <message>
        <source>A system block differs from the clean image; a save never takes it.
</source>
        <translation>Un bloc système diffère de l&apos;image propre&#xa0;; une sauvegarde ne le prend jamais.
</translation>
    </message>
    <message>
        <source>Mednafen&apos;s</source>
        <translation>de Mednafen</translation>
    </message>
    <message>
        <source>RACE&apos;s</source>
        <translation>de RACE</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a save file: %2. Nothing was sent to the cartridge.</source>
        <translation>%1 n&apos;est pas un fichier de sauvegarde&#xa0;: %2. Rien n&apos;a été envoyé à la cartouche.</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge: %2. Nothing was changed.</source>
        <translation>%1 ne convient pas à la cartouche&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>la sauvegarde</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, 1 record
</source>
        <translation>Fichier de sauvegarde&#xa0;: %1, format %2, 1 enregistrement
</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, %L3 records
</source>
        <translation>Fichier de sauvegarde&#xa0;: %1, format %2, %L3 enregistrements
</translation>
    </message>
    <message>
        <source>Chips: %1
</source>
        <translation>Puces&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Backup: %1, %2 layout, the blocks below as they were
</source>
        <translation>Copie&#xa0;: %1, format %2, les blocs ci-dessous tels qu&apos;ils étaient
</translation>
    </message>
    <message>
        <source>Blocks: %1
</source>
        <translation>Blocs&#xa0;: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Of them: %1 erased and programmed, %2 programmed, %3 skipped (already as the save)
</source>
        <translation>Dont&#xa0;: %1 effacés et programmés, %2 programmés, %3 passés (déjà comme la sauvegarde)
</translation>
    </message>
    <message>
        <source>Bytes programmed: %L1
</source>
        <translation>Octets programmés&#xa0;: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>Écrite et vérifiée.
</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>Fichier&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2 in its flash chips
</source>
        <translation>Cartouche&#xa0;: %1, %2 dans ses puces flash
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>Vérifiée&#xa0;: l&apos;image est %1.
</translation>
    </message>
    <message>
        <source>Verified: no list of known images has this image; a second read gave the same bytes.
</source>
        <translation>Vérifiée&#xa0;: aucune liste d&apos;images connues ne contient cette image&#xa0;; une seconde lecture a donné les mêmes octets.
</translation>
    </message>
    <message>
        <source>No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it holds no save.</source>
        <translation>Aucune puce flash n&apos;a répondu&#xa0;: la cartouche est une ROM masquée ou sa puce est inconnue&#xa0;; elle ne contient donc aucune sauvegarde.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has %L2 bytes and the cartridge %L3: it is not an image of this cartridge.</source>
        <translation>%1 fait %L2 octets et la cartouche %L3&#xa0;: ce n&apos;est pas une image de cette cartouche.</translation>
    </message>
    <message>
        <source>%1 has another header than the cartridge: it is an image of another game or version.</source>
        <translation>%1 a un autre en-tête que la cartouche&#xa0;: c&apos;est une image d&apos;un autre jeu ou d&apos;une autre version.</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold this save: %1; nothing was written.</source>
        <translation>Aucun fichier de sauvegarde que charge Mednafen ne peut contenir cette sauvegarde&#xa0;: %1&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 existe déjà&#xa0;; donnez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is the clean image itself; the save goes to another file. Nothing was written.</source>
        <translation>%1 est l&apos;image propre elle-même&#xa0;; la sauvegarde va dans un autre fichier. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Arrêté&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the one the save is for. Nothing was changed.</source>
        <translation>L&apos;en-tête de la cartouche n&apos;est pas celui de l&apos;image&#xa0;: elle contient un autre jeu ou une autre version que celui de la sauvegarde. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the image the save is for. Nothing was written.</source>
        <translation>L&apos;en-tête de la cartouche n&apos;est pas celui de l&apos;image&#xa0;: elle contient un autre jeu ou une autre version que l&apos;image de la sauvegarde. Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>find the reader; report its label, firmware, serial number and board</source>
        <translation>trouver le lecteur&#xa0;; donner son nom, son micrologiciel, son numéro de série et sa carte</translation>
    </message>
    <message>
        <source>report the cartridge: flash chip, header and game</source>
        <translation>décrire la cartouche&#xa0;: puce flash, en-tête et jeu</translation>
    </message>
    <message>
        <source>copy the whole cartridge to FILE (by default named as the list that verifies it names it, else after the game), checked against lists of known images or read twice and compared</source>
        <translation>copier toute la cartouche dans FILE (nommé par défaut comme le nomme la liste qui la vérifie, sinon d&apos;après le jeu), vérifiée d&apos;après les listes d&apos;images connues ou lue deux fois et comparée</translation>
    </message>
    <message>
        <source>read the whole cartridge as backup does and compare it with IMAGE: exit 0 the same, 1 different, with the blocks that differ</source>
        <translation>lire toute la cartouche comme le fait backup et la comparer à IMAGE&#xa0;: code de sortie 0 si identiques, 1 si différentes, avec les blocs qui diffèrent</translation>
    </message>
    <message>
        <source>check the reader for a bug report, changing nothing on the cartridge: how its drive is reached, each command&apos;s round trip, the speed of its window, what answers the identifier reads, whether a command file written over is carried out</source>
        <translation>examiner le lecteur pour un rapport de bogue, sans rien modifier sur la cartouche&#xa0;: comment son unité est atteinte, l&apos;aller-retour de chaque commande, la vitesse de sa fenêtre, ce qui répond aux lectures d&apos;identifiant, si un fichier de commandes réécrit est exécuté</translation>
    </message>
    <message>
        <source>examine only this drive (A to Z)</source>
        <translation>n&apos;examiner que cette unité (A à Z)</translation>
    </message>
    <message>
        <source>print one JSON object instead of the log</source>
        <translation>afficher un objet JSON au lieu du journal</translation>
    </message>
    <message>
        <source>say on standard error why each drive examined was passed over</source>
        <translation>dire sur la sortie d&apos;erreur pourquoi chaque unité examinée a été ignorée</translation>
    </message>
    <message>
        <source>wait for a reader to appear, at most SECONDS if given</source>
        <translation>attendre qu&apos;un lecteur apparaisse, au plus SECONDS secondes si c&apos;est indiqué</translation>
    </message>
    <message>
        <source>wait at most SECONDS for a reader that another run holds before giving up (10 by default; 0 gives up at once)</source>
        <translation>attendre au plus SECONDS secondes un lecteur qu&apos;une autre exécution occupe avant d&apos;abandonner (10 par défaut&#xa0;; 0 abandonne aussitôt)</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>the cartridge&apos;s size (512K, 1M, 2M, 4M, or bytes, KiB with K or MiB with M), where neither its flash chips nor the catalogue tell it</source>
        <translation>la taille de la cartouche (512K, 1M, 2M, 4M, ou des octets, des Kio avec K ou des Mio avec M), là où ni ses puces flash ni le catalogue ne la donnent</translation>
    </message>
    <message>
        <source>replace FILE (and the --report file) if it exists and is a file or a link</source>
        <translation>remplacer FILE (et le fichier de --report) s&apos;il existe et que c&apos;est un fichier ou un lien</translation>
    </message>
    <message>
        <source>known images from FILE too, before the built-in list: a Logiqx XML or ClrMamePro DAT, a MAME software list, the built-in list&apos;s tab-separated format, or a zip holding one; as often as wanted</source>
        <translation>des images connues aussi depuis FILE, avant la liste intégrée&#xa0;: un XML Logiqx ou un DAT ClrMamePro, une liste de logiciels MAME, le format à tabulations de la liste intégrée, ou un zip qui en contient un&#xa0;; autant de fois que voulu</translation>
    </message>
    <message>
        <source>write the backup made before any change to FILE (flash: by default the name backup would choose, with -before-flash before its extension; restore-save: FILE&apos;s name with -before-restore); never replaces a file</source>
        <translation>écrire dans FILE la copie faite avant toute modification (flash&#xa0;: par défaut le nom que choisirait backup, avec -before-flash avant son extension&#xa0;; restore-save&#xa0;: le nom de FILE avec -before-restore)&#xa0;; ne remplace jamais un fichier</translation>
    </message>
    <message>
        <source>write the chips&apos; system block too, which the console tests at every boot</source>
        <translation>écrire aussi le bloc système des puces, que la console vérifie à chaque démarrage</translation>
    </message>
    <message>
        <source>an image of the same game without a save (an earlier backup, or any image on the list of known images): the save is the pages that differ from it</source>
        <translation>une image du même jeu sans sauvegarde (une copie antérieure, ou toute image de la liste d&apos;images connues)&#xa0;: la sauvegarde est faite des pages qui en diffèrent</translation>
    </message>
    <message>
        <source>write the report to FILE too, whole or not at all; an existing FILE only with --force (backup: the dump report, plain text: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time; diagnose: its report, as JSON with --json)</source>
        <translation>écrire aussi le rapport dans FILE, entier ou pas du tout&#xa0;; un FILE existant seulement avec --force (backup&#xa0;: le rapport de dump, en texte brut&#xa0;: le lecteur, la cartouche, les empreintes de l&apos;image, sa vérification et la durée des lectures&#xa0;; diagnose&#xa0;: son rapport, en JSON avec --json)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>Options de %1</translation>
    </message>
    <message>
        <source>Usage: orvik-cart [options] &lt;command&gt;

Reads the Orvik USB cartridge reader from a terminal or a script.

Commands:
</source>
        <translation>Usage&#xa0;: orvik-cart [options] &lt;command&gt;

Utilise le lecteur de cartouches USB Orvik depuis un terminal ou un script.

Commandes&#xa0;:
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the reader or the cartridge could not be read, a command did not reach the reader or its reply could not be read, or the run was stopped (backup, backup-save: also reads that differ, or a DUMP.ROM shorter than the cartridge; flash, restore-save: also a failure once writing began; diagnose: also a reader the cartridge commands cannot find or read); 2 a usage error (backup, backup-save: also an existing FILE without --force, one --force does not replace or one the command reads, and diagnose an existing --report FILE; backup: a size that only --size can tell; flash, restore-save: anything refused before a change); 3 the output could not be written.</source>
        <translation>Code de sortie&#xa0;: 0 réussite&#xa0;; 1 le lecteur ou la cartouche n&apos;a pas pu être lu, une commande n&apos;a pas atteint le lecteur ou sa réponse n&apos;a pas pu être lue, ou l&apos;exécution a été arrêtée (backup, backup-save&#xa0;: aussi des lectures qui diffèrent, ou un DUMP.ROM plus court que la cartouche&#xa0;; flash, restore-save&#xa0;: aussi un échec une fois l&apos;écriture commencée&#xa0;; diagnose&#xa0;: aussi un lecteur que les commandes de cartouche ne peuvent pas trouver ou lire)&#xa0;; 2 une erreur d&apos;utilisation (backup, backup-save&#xa0;: aussi un FILE existant sans --force, un que --force ne remplace pas ou un que la commande lit, et pour diagnose un FILE de --report existant&#xa0;; backup&#xa0;: une taille que seul --size peut donner&#xa0;; flash, restore-save&#xa0;: tout ce qui est refusé avant une modification)&#xa0;; 3 la sortie n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>With --json, standard output holds one JSON object, also for these errors.</source>
        <translation>Avec --json, la sortie standard contient un objet JSON, aussi pour ces erreurs.</translation>
    </message>
    <message>
        <source>Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and restore-save finish the block they write, or, at a second Ctrl-C, stop before it is programmed where that has not begun.</source>
        <translation>Ctrl-C, SIGTERM et SIGHUP arrêtent une commande à son prochain point sûr&#xa0;: flash et restore-save finissent le bloc qu&apos;ils écrivent, ou, à un second Ctrl-C, s&apos;arrêtent avant sa programmation si elle n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>write IMAGE, once its header looks like a NEO GEO Pocket program&apos;s, onto the rewritable cartridge: the whole cartridge backed up first, then only the blocks that differ, each read back and compared</source>
        <translation>écrire IMAGE, si son en-tête ressemble à celui d&apos;un programme NEO GEO Pocket, sur la cartouche réinscriptible&#xa0;: toute la cartouche copiée d&apos;abord, puis seulement les blocs qui diffèrent, chacun relu et comparé</translation>
    </message>
    <message>
        <source>copy the save on the cartridge to FILE, or with --for IMAGE to where Mednafen looks for IMAGE&apos;s save, a save file that Mednafen loads: the pages that differ from --clean IMAGE, or else the blocks games usually save to</source>
        <translation>copier la sauvegarde de la cartouche dans FILE, ou avec --for IMAGE là où Mednafen cherche la sauvegarde d&apos;IMAGE, en un fichier de sauvegarde que Mednafen charge&#xa0;: les pages qui diffèrent de --clean IMAGE, ou à défaut les blocs où les jeux sauvegardent d&apos;habitude</translation>
    </message>
    <message>
        <source>put the save in FILE (Mednafen&apos;s or RACE&apos;s layout), or with --for IMAGE Mednafen&apos;s save of IMAGE, onto the cartridge: the blocks it touches saved to a backup save file first, then each written and read back</source>
        <translation>mettre sur la cartouche la sauvegarde de FILE (au format de Mednafen ou de RACE), ou avec --for IMAGE la sauvegarde d&apos;IMAGE de Mednafen&#xa0;: les blocs qu&apos;elle touche copiés d&apos;abord dans un fichier de sauvegarde, puis chacun écrit et relu</translation>
    </message>
    <message>
        <source>write IMAGE even where its header does not look like a NEO GEO Pocket program&apos;s</source>
        <translation>écrire IMAGE même si son en-tête ne ressemble pas à celui d&apos;un programme NEO GEO Pocket</translation>
    </message>
    <message>
        <source>after the write, wait for IMAGE to change and write the blocks that differ again, each time, until Ctrl-C</source>
        <translation>après l&apos;écriture, attendre qu&apos;IMAGE change et réécrire les blocs qui diffèrent, à chaque fois, jusqu&apos;à Ctrl-C</translation>
    </message>
    <message>
        <source>with --watch: how long IMAGE must stay the same before it is written (1 by default)</source>
        <translation>avec --watch&#xa0;: combien de temps IMAGE doit rester inchangée avant d&apos;être écrite (1 par défaut)</translation>
    </message>
    <message>
        <source>the save Mednafen keeps for IMAGE, in its save folder: backup-save writes it there, restore-save takes it from there (without FILE); the cartridge must hold IMAGE&apos;s game</source>
        <translation>la sauvegarde que Mednafen garde pour IMAGE, dans son dossier de sauvegardes&#xa0;: backup-save l&apos;y écrit, restore-save l&apos;y prend (sans FILE)&#xa0;; la cartouche doit contenir le jeu d&apos;IMAGE</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>puce %1 bloc %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, first at %2</source>
        <translation>%1&#xa0;: 1 octet diffère, à %2</translation>
    </message>
    <message>
        <source>%1: %L2 bytes differ, first at %3</source>
        <translation>%1&#xa0;: %L2 octets diffèrent, d&apos;abord à %3</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>tout à 0xFF, comme le contient une puce flash effacée</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>tout à 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>des données</translation>
    </message>
    <message>
        <source>Image: %1, %2
</source>
        <translation>Image&#xa0;: %1, %2
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2, from %3
</source>
        <translation>Cartouche&#xa0;: %1, %2, d&apos;après %3
</translation>
    </message>
    <message>
        <source>Known: the cartridge holds %1.
</source>
        <translation>Connue&#xa0;: la cartouche contient %1.
</translation>
    </message>
    <message>
        <source>Same: the cartridge holds the image, byte for byte.
</source>
        <translation>Identique&#xa0;: la cartouche contient l&apos;image, octet pour octet.
</translation>
    </message>
    <message>
        <source>Different: the first %1 are the same, but the sizes differ.
</source>
        <translation>Différente&#xa0;: les %1 premiers sont identiques, mais les tailles diffèrent.
</translation>
    </message>
    <message>
        <source>Different: 1 block differs:
</source>
        <translation>Différente&#xa0;: 1 bloc diffère&#xa0;:
</translation>
    </message>
    <message>
        <source>Different: %L1 blocks differ:
</source>
        <translation>Différente&#xa0;: %L1 blocs diffèrent&#xa0;:
</translation>
    </message>
    <message>
        <source>  and %L1 more
</source>
        <translation>  et %L1 de plus
</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more from %2, past the image&apos;s end: %3.
</source>
        <translation>La cartouche contient %1 de plus à partir de %2, après la fin de l&apos;image&#xa0;: %3.
</translation>
    </message>
    <message>
        <source>The image holds %1 more from %2, past the cartridge&apos;s end: %3.
</source>
        <translation>L&apos;image contient %1 de plus à partir de %2, après la fin de la cartouche&#xa0;: %3.
</translation>
    </message>
    <message>
        <source>%1 cannot be compared with: %2.</source>
        <translation>Impossible de comparer avec %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>VerifyRun</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is larger than any cartridge</source>
        <translation>il est plus grand que toute cartouche</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvik Cart Manager: backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images and saves onto rewritable ones, from a window. It finds the reader by itself once it is plugged in.</source>
        <translation>Orvik Cart Manager&#xa0;: copie les cartouches NEO GEO Pocket dans le lecteur de cartouches USB Orvik, en les vérifiant avec des listes d&apos;images connues, et écrit images et sauvegardes sur les cartouches réinscriptibles, depuis une fenêtre. Il trouve le lecteur de lui-même dès qu&apos;il est branché.</translation>
    </message>
</context>
<context>
    <name>orvik::manager</name>
    <message>
        <source>&quot;%1&quot; of the %2 list</source>
        <translation>«&#xa0;%1&#xa0;» de la liste %2</translation>
    </message>
    <message>
        <source> The cartridge is unchanged.</source>
        <translation> La cartouche est inchangée.</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </source>
        <translation>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </translation>
    </message>
    <message>
        <source>Verified: the image is %1.</source>
        <translation>Vérifiée&#xa0;: l&apos;image est %1.</translation>
    </message>
    <message>
        <source>Not verified: the image is %1, which its list knows as a bad dump; a second read gave the same bytes.</source>
        <translation>Non vérifiée&#xa0;: l&apos;image est %1, que sa liste connaît comme un mauvais dump&#xa0;; une seconde lecture a donné les mêmes octets.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Copiée dans %1.</translation>
    </message>
    <message>
        <source>The reader could not be had.</source>
        <translation>Le lecteur n&apos;a pas pu être obtenu.</translation>
    </message>
    <message>
        <source>No reader found.</source>
        <translation>Aucun lecteur trouvé.</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>La cartouche n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader.</source>
        <translation>Une commande n&apos;a pas pu être envoyée au lecteur.</translation>
    </message>
    <message>
        <source>The cartridge has no valid header.</source>
        <translation>La cartouche n&apos;a pas d&apos;en-tête valide.</translation>
    </message>
    <message>
        <source>%1 was kept.</source>
        <translation>%1 a été conservé.</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup.</source>
        <translation>Un fichier de ce nom est apparu pendant la copie.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1.</source>
        <translation>Seul un fichier ou un lien est remplacé, et %1.</translation>
    </message>
    <message>
        <source>DUMP.ROM is shorter than the cartridge.</source>
        <translation>DUMP.ROM est plus court que la cartouche.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ.</source>
        <translation>Deux lectures de la cartouche diffèrent.</translation>
    </message>
    <message>
        <source>Backup stopped.</source>
        <translation>Copie arrêtée.</translation>
    </message>
    <message>
        <source>Stopped as asked.</source>
        <translation>Arrêtée comme demandé.</translation>
    </message>
    <message>
        <source>The size chosen is %1, but the cartridge tells %2; reading %1.</source>
        <translation>La taille choisie est %1, mais la cartouche indique %2&#xa0;; lecture de %1.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>Le CRC-32 est celui de %1, mais pas le %2&#xa0;: ce n&apos;est pas cette image.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>Le CRC-32 est celui de %1, dont la liste ne donne aucune autre empreinte&#xa0;; un CRC-32 seul ne peut pas vérifier une image.</translation>
    </message>
    <message>
        <source>from its flash chips</source>
        <translation>d&apos;après ses puces flash</translation>
    </message>
    <message>
        <source>from the catalogue</source>
        <translation>d&apos;après le catalogue</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>comme choisi</translation>
    </message>
    <message>
        <source>from the image compared with</source>
        <translation>d&apos;après l&apos;image comparée</translation>
    </message>
    <message>
        <source>verified: the image is &quot;%1&quot; of the %2 list</source>
        <translation>vérifiée&#xa0;: l&apos;image est «&#xa0;%1&#xa0;» de la liste %2</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge %3?</source>
        <translation>%1 %2 sur la cartouche %3&#xa0;?</translation>
    </message>
    <message>
        <source>The cartridge already holds these bytes: nothing will be erased or written.</source>
        <translation>La cartouche contient déjà ces octets&#xa0;: rien ne sera effacé ni écrit.</translation>
    </message>
    <message>
        <source>1 block will be erased and %1 written.</source>
        <translation>1 bloc sera effacé, et l&apos;écriture portera sur %1.</translation>
    </message>
    <message>
        <source>%L1 blocks will be erased and %2 written.</source>
        <translation>%L1 blocs seront effacés, et l&apos;écriture portera sur %2.</translation>
    </message>
    <message>
        <source>What the cartridge holds now has been saved in %1, from which it can be put back.</source>
        <translation>Ce que contient la cartouche maintenant a été copié dans %1, d&apos;où il peut être remis.</translation>
    </message>
    <message>
        <source>The image&apos;s system block (the last block of a chip) differs from the cartridge&apos;s. The console checks that block every time it starts, so a wrong one can leave the cartridge unable to start: it is left as it is unless you tick the box below. The figures above do not count it.</source>
        <translation>Le bloc système de l&apos;image (le dernier bloc d&apos;une puce) diffère de celui de la cartouche. La console vérifie ce bloc à chaque démarrage&#xa0;; un mauvais bloc peut donc empêcher la cartouche de démarrer&#xa0;: il est laissé tel quel, sauf si vous cochez la case ci-dessous. Les chiffres ci-dessus ne le comptent pas.</translation>
    </message>
    <message>
        <source>Asking the reader</source>
        <translation>Interrogation du lecteur</translation>
    </message>
    <message>
        <source>Reading the cartridge</source>
        <translation>Lecture de la cartouche</translation>
    </message>
    <message>
        <source>Reading it again to compare</source>
        <translation>Nouvelle lecture pour comparer</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <translation>environ %L1 s restantes</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <translation>environ %L1 min restantes</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octets</translation>
    </message>
    <message>
        <source>%L1 KiB</source>
        <translation>%L1 Kio</translation>
    </message>
    <message>
        <source>%L1 MiB</source>
        <translation>%L1 Mio</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 enregistrement</translation>
    </message>
    <message>
        <source>%L1 records</source>
        <translation>%L1 enregistrements</translation>
    </message>
    <message>
        <source>Save backed up to %1.</source>
        <translation>Sauvegarde copiée dans %1.</translation>
    </message>
    <message>
        <source>%1 of the save of %2, in Mednafen&apos;s layout.</source>
        <translation>%1 de la sauvegarde de %2, au format de Mednafen.</translation>
    </message>
    <message>
        <source>The cartridge holds no save.</source>
        <translation>La cartouche ne contient aucune sauvegarde.</translation>
    </message>
    <message>
        <source>No flash chip answered: it is a mask ROM or its chip is unknown.</source>
        <translation>Aucune puce flash n&apos;a répondu&#xa0;: c&apos;est une ROM masquée ou sa puce est inconnue.</translation>
    </message>
    <message>
        <source>The clean image does not fit this cartridge.</source>
        <translation>L&apos;image propre ne convient pas à cette cartouche.</translation>
    </message>
    <message>
        <source>No save file can hold this save.</source>
        <translation>Aucun fichier de sauvegarde ne peut contenir cette sauvegarde.</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold it: %1.</source>
        <translation>Aucun fichier de sauvegarde que charge Mednafen ne peut la contenir&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is the clean image itself, which the save file would have been written over.</source>
        <translation>C&apos;est l&apos;image propre elle-même, que le fichier de sauvegarde aurait écrasée.</translation>
    </message>
    <message>
        <source>Save backup stopped.</source>
        <translation>Copie de la sauvegarde arrêtée.</translation>
    </message>
    <message>
        <source>Stopped as asked; nothing was written.</source>
        <translation>Arrêtée comme demandé&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source> Nothing was sent to the cartridge.</source>
        <translation> Rien n&apos;a été envoyé à la cartouche.</translation>
    </message>
    <message>
        <source>Save restored and verified.</source>
        <translation>Sauvegarde restaurée et vérifiée.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <translation>%1 n&apos;est pas un fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge.</source>
        <translation>%1 ne convient pas à la cartouche.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>la sauvegarde</translation>
    </message>
    <message>
        <source>Restore save…</source>
        <translation>«&#xa0;Restaurer la sauvegarde…&#xa0;»</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>puce %1 bloc %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, at %2</source>
        <translation>%1&#xa0;: 1 octet diffère, à %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes differ, first at %3</source>
        <translation>%1&#xa0;: %2 octets diffèrent, d&apos;abord à %3</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>tout à 0xFF, comme le contient une puce flash effacée</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>tout à 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>des données</translation>
    </message>
    <message>
        <source>%1 cannot be compared with.</source>
        <translation>Impossible de comparer avec %1.</translation>
    </message>
    <message>
        <source>The cartridge could not be read whole.</source>
        <translation>La cartouche n&apos;a pas pu être lue entièrement.</translation>
    </message>
    <message>
        <source>The cartridge holds %1, byte for byte.</source>
        <translation>La cartouche contient %1, octet pour octet.</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, SHA-1 %3. The cartridge is unchanged.</source>
        <translation>%1, CRC-32 %2, SHA-1 %3. La cartouche est inchangée.</translation>
    </message>
    <message>
        <source>The first %1 are the same, but the sizes differ.</source>
        <translation>Les %1 premiers sont identiques, mais les tailles diffèrent.</translation>
    </message>
    <message>
        <source>1 block differs:</source>
        <translation>1 bloc diffère&#xa0;:</translation>
    </message>
    <message>
        <source>%1 blocks differ:</source>
        <translation>%1 blocs diffèrent&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more past the image&apos;s end: %2.</source>
        <translation>La cartouche contient %1 de plus après la fin de l&apos;image&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The image holds %1 more past the cartridge&apos;s end: %2.</source>
        <translation>L&apos;image contient %1 de plus après la fin de la cartouche&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The cartridge is unchanged.</source>
        <translation>La cartouche est inchangée.</translation>
    </message>
    <message>
        <source>The cartridge does not hold %1.</source>
        <translation>La cartouche ne contient pas %1.</translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Écrite et vérifiée.</translation>
    </message>
    <message>
        <source>Not written: you chose Cancel.</source>
        <translation>Non écrite&#xa0;: vous avez choisi Annuler.</translation>
    </message>
    <message>
        <source>Writing stopped.</source>
        <translation>Écriture arrêtée.</translation>
    </message>
    <message>
        <source>Stopped before anything was written.</source>
        <translation>Arrêté avant que quoi que ce soit soit écrit.</translation>
    </message>
    <message>
        <source>Writing failed.</source>
        <translation>L&apos;écriture a échoué.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>start again and the backup takes another name</source>
        <translation>recommencez, et la copie prendra un autre nom</translation>
    </message>
    <message>
        <source>%1 with %2, and tick Also write the system block.</source>
        <translation>%1 avec %2, et cochez «&#xa0;Écrire aussi le bloc système&#xa0;».</translation>
    </message>
    <message>
        <source>%1 with %2.</source>
        <translation>%1 avec %2.</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>Write image…</source>
        <translation>«&#xa0;Écrire une image…&#xa0;»</translation>
    </message>
    <message>
        <source>What the cartridge held before is in %1.</source>
        <translation>Ce que contenait la cartouche avant est dans %1.</translation>
    </message>
    <message>
        <source> The system said: %1.</source>
        <translation> Le système a dit&#xa0;: %1.</translation>
    </message>
    <message>
        <source> Nothing was written. The cartridge is unchanged.</source>
        <translation> Rien n&apos;a été écrit. La cartouche est inchangée.</translation>
    </message>
    <message>
        <source>On no list of known images, as a played cartridge&apos;s saves make its image its own; a second read gave the same bytes.</source>
        <translation>Dans aucune liste d&apos;images connues, car les sauvegardes d&apos;une cartouche jouée rendent son image unique&#xa0;; une seconde lecture a donné les mêmes octets.</translation>
    </message>
    <message>
        <source>Another program may be using it: back up again once it is done.</source>
        <translation>Un autre programme l&apos;utilise peut-être&#xa0;: refaites la copie une fois qu&apos;il a fini.</translation>
    </message>
    <message>
        <source>Plug the reader in: the window finds it by itself. (No removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.)</source>
        <translation>Branchez le lecteur&#xa0;: la fenêtre le trouve d&apos;elle-même. (Aucune unité amovible n&apos;a un nom de volume et un O-DRIVER.DMP qui commencent par NGP ou GEN.)</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read</source>
        <translation>DUMP.ROM n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1</source>
        <translation>la lecture de DUMP.ROM a échoué à la position %1</translation>
    </message>
    <message>
        <source>The reader was unplugged.</source>
        <translation>Le lecteur a été débranché.</translation>
    </message>
    <message>
        <source>Plug it back in and back up again.</source>
        <translation>Rebranchez-le et refaites la copie.</translation>
    </message>
    <message>
        <source>Check that it sits firmly in the reader, then back up again.</source>
        <translation>Vérifiez qu&apos;elle est bien enfoncée dans le lecteur, puis refaites la copie.</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and that its drive can be written, then back up again.</source>
        <translation>Vérifiez que le lecteur est branché et que son unité est accessible en écriture, puis refaites la copie.</translation>
    </message>
    <message>
        <source>The slot is empty, or the cartridge is blank or not seated: push it in firmly and press Detect.</source>
        <translation>L&apos;emplacement est vide, ou la cartouche est vierge ou mal insérée&#xa0;: enfoncez-la bien et appuyez sur «&#xa0;Détecter&#xa0;».</translation>
    </message>
    <message>
        <source>Not backed up: the cartridge&apos;s size is unknown.</source>
        <translation>Pas de copie&#xa0;: la taille de la cartouche est inconnue.</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so only you can tell its size: back up again and choose it.</source>
        <translation>Aucune puce flash n&apos;a répondu et le catalogue ne connaît pas ce jeu, vous seul pouvez donc dire sa taille&#xa0;: refaites la copie et choisissez-la.</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup: back up again under another name.</source>
        <translation>Un fichier de ce nom est apparu pendant la copie&#xa0;: refaites la copie sous un autre nom.</translation>
    </message>
    <message>
        <source>Back up again into another folder.</source>
        <translation>Refaites la copie dans un autre dossier.</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1: back up under another name.</source>
        <translation>Seul un fichier ou un lien est remplacé, et %1&#xa0;: faites la copie sous un autre nom.</translation>
    </message>
    <message>
        <source>It is a list of known images the backup reads: back up under another name.</source>
        <translation>C&apos;est une liste d&apos;images connues que lit la copie&#xa0;: faites la copie sous un autre nom.</translation>
    </message>
    <message>
        <source>It ends at %1, before the cartridge&apos;s %2 end: the reader serves less than the cartridge holds.</source>
        <translation>Il se termine à %1, avant la fin de la cartouche à %2&#xa0;: le lecteur fournit moins que ce que contient la cartouche.</translation>
    </message>
    <message>
        <source>They differ first at offset %1, so the image cannot be trusted. Clean the cartridge&apos;s contacts and back up again.</source>
        <translation>Elles diffèrent d&apos;abord à la position %1&#xa0;: on ne peut donc pas se fier à l&apos;image. Nettoyez les contacts de la cartouche et refaites la copie.</translation>
    </message>
    <message>
        <source>no list of known images has it; two reads agree</source>
        <translation>aucune liste d&apos;images connues ne la contient&#xa0;; deux lectures concordent</translation>
    </message>
    <message>
        <source>none answered (a mask ROM, or a chip not known)</source>
        <translation>aucune n&apos;a répondu (une ROM masquée, ou une puce inconnue)</translation>
    </message>
    <message>
        <source>%1 %2 onto the blank cartridge?</source>
        <translation>%1 %2 sur la cartouche vierge&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge, whose header could not be read?</source>
        <translation>%1 %2 sur la cartouche, dont l&apos;en-tête n&apos;a pas pu être lu&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing will be erased, and %1 written.</source>
        <translation>Rien ne sera effacé, et l&apos;écriture portera sur %1.</translation>
    </message>
    <message>
        <source> (the report&apos;s fixed words for any flash chip; this cartridge&apos;s size is in the Cartridge panel)</source>
        <translation> (les mots fixes du rapport pour toute puce flash&#xa0;; la taille de cette cartouche est dans le panneau «&#xa0;Cartouche&#xa0;»)</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>%L1 already as the save</source>
        <translation>%L1 déjà comme la sauvegarde</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge, which held it already.</source>
        <translation>%1 (%2) est sur la cartouche, qui le contenait déjà.</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge. Blocks: %3; %4 programmed.</source>
        <translation>%1 (%2) est sur la cartouche. Blocs&#xa0;: %3&#xa0;; %4 programmés.</translation>
    </message>
    <message>
        <source>The blocks as they were before are in %1.</source>
        <translation>Les blocs tels qu&apos;ils étaient avant sont dans %1.</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>Not written: the reader was unplugged while the question was open.</source>
        <translation>Non écrite&#xa0;: le lecteur a été débranché pendant que la question était ouverte.</translation>
    </message>
    <message>
        <source>Not written: the cartridge was taken out or changed while the question was open.</source>
        <translation>Non écrite&#xa0;: la cartouche a été retirée ou changée pendant que la question était ouverte.</translation>
    </message>
    <message>
        <source>The reader was unplugged during the writing.</source>
        <translation>Le lecteur a été débranché pendant l&apos;écriture.</translation>
    </message>
    <message>
        <source>The reader was unplugged; nothing was written.</source>
        <translation>Le lecteur a été débranché&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The reader stopped answering during the writing.</source>
        <translation>Le lecteur a cessé de répondre pendant l&apos;écriture.</translation>
    </message>
    <message>
        <source>The reader stopped answering; nothing was written.</source>
        <translation>Le lecteur a cessé de répondre&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The cartridge is unchanged. Plug the reader back in and start again.</source>
        <translation>La cartouche est inchangée. Rebranchez le lecteur et recommencez.</translation>
    </message>
    <message>
        <source>The cartridge in the reader is not the one that was backed up, so nothing was written to it. Put the cartridge to write in the reader and start again.</source>
        <translation>La cartouche dans le lecteur n&apos;est pas celle qui a été copiée, donc rien n&apos;y a été écrit. Mettez la cartouche à écrire dans le lecteur et recommencez.</translation>
    </message>
    <message>
        <source>Plug the reader back in</source>
        <translation>Rebranchez le lecteur</translation>
    </message>
    <message>
        <source>Unplug the reader and plug it back in</source>
        <translation>Débranchez le lecteur et rebranchez-le</translation>
    </message>
    <message>
        <source>, then put the cartridge back as below or write again.</source>
        <translation>, puis remettez la cartouche comme ci-dessous ou écrivez de nouveau.</translation>
    </message>
    <message>
        <source>, then start again; the cartridge is unchanged.</source>
        <translation>, puis recommencez&#xa0;; la cartouche est inchangée.</translation>
    </message>
    <message>
        <source>%L1 erased and programmed</source>
        <translation>%L1 effacés et programmés</translation>
    </message>
    <message>
        <source>%L1 programmed without an erase</source>
        <translation>%L1 programmés sans effacement</translation>
    </message>
    <message>
        <source>The backup made before the question was removed again, as nothing was written.</source>
        <translation>La copie faite avant la question a été supprimée, car rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%L1 already as the image</source>
        <translation>%L1 déjà comme l&apos;image</translation>
    </message>
    <message>
        <source>%1 is on the cartridge, which held it already.</source>
        <translation>%1 est sur la cartouche, qui le contenait déjà.</translation>
    </message>
    <message>
        <source>%1 is on the cartridge. Blocks: %2; %3 programmed.</source>
        <translation>%1 est sur la cartouche. Blocs&#xa0;: %2&#xa0;; %3 programmés.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2.

Written onto the cartridge, it will not start on the console. Write it all the same?</source>
        <translation>%1 ne ressemble pas à un programme NEO GEO Pocket&#xa0;: %2.

Écrit sur la cartouche, il ne démarrera pas sur la console. L&apos;écrire quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>Écrire une image</translation>
    </message>
    <message>
        <source>Write &amp;anyway</source>
        <translation>Écrire &amp;quand même</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image: written as one, it would overwrite the game&apos;s first block.

Restore it onto the cartridge as a save instead?</source>
        <translation>%1 est un fichier de sauvegarde, pas une image&#xa0;: écrit comme une image, il écraserait le premier bloc du jeu.

Le restaurer plutôt sur la cartouche comme sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>&amp;Restaurer la sauvegarde…</translation>
    </message>
    <message>
        <source>Save to Mednafen</source>
        <translation>Enregistrer pour Mednafen</translation>
    </message>
    <message>
        <source>Mednafen already keeps a save for %1 in %2. Replace it with the cartridge&apos;s?</source>
        <translation>Mednafen garde déjà une sauvegarde pour %1 dans %2. La remplacer par celle de la cartouche&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>The cartridge holds another game.</source>
        <translation>La cartouche contient un autre jeu.</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version.</source>
        <translation>Son en-tête n&apos;est pas celui de l&apos;image à laquelle la sauvegarde est destinée&#xa0;: un autre jeu ou une autre version.</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version. Nothing was changed.</source>
        <translation>Son en-tête n&apos;est pas celui de l&apos;image à laquelle la sauvegarde est destinée&#xa0;: un autre jeu ou une autre version. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 changed: writing the blocks that differ.</source>
        <translation>%1 a changé&#xa0;: écriture des blocs qui diffèrent.</translation>
    </message>
    <message>
        <source>Watching %1: each new build is written once it has stayed the same for a moment. Cancel ends the watch.</source>
        <translation>Surveillance de %1&#xa0;: chaque nouvelle version est écrite dès qu&apos;elle est restée inchangée un moment. «&#xa0;Annuler&#xa0;» met fin à la surveillance.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge</source>
        <translation>%1 est plus grand que toute cartouche</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 est maintenant un fichier de sauvegarde, pas une image</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 ne ressemble pas encore à un programme NEO GEO Pocket&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1&#xa0;; attente d&apos;un changement.</translation>
    </message>
    <message>
        <source>%1 %2 written again and verified. Blocks: %L3 erased and programmed, %L4 programmed alone, %L5 already as the image; %L6 bytes programmed.</source>
        <translation>%1 %2 réécrit et vérifié. Blocs&#xa0;: %L3 effacés et programmés, %L4 programmés seuls, %L5 déjà comme l&apos;image&#xa0;; %L6 octets programmés.</translation>
    </message>
    <message>
        <source>1 new build was written</source>
        <translation>1 nouvelle version a été écrite</translation>
    </message>
    <message>
        <source>%L1 new builds were written</source>
        <translation>%L1 nouvelles versions ont été écrites</translation>
    </message>
    <message>
        <source>What the cartridge held before the watch is in %1.</source>
        <translation>Ce que contenait la cartouche avant la surveillance est dans %1.</translation>
    </message>
    <message>
        <source>Watch ended; the cartridge holds the last build, written and verified.</source>
        <translation>Surveillance terminée&#xa0;; la cartouche contient la dernière version, écrite et vérifiée.</translation>
    </message>
    <message>
        <source>%1 after the first write.</source>
        <translation>%1 après la première écriture.</translation>
    </message>
    <message>
        <source>The watch ended: %1 after the first write, and then this one did not end written.</source>
        <translation>La surveillance a pris fin&#xa0;: %1 après la première écriture, puis celle-ci n&apos;a pas fini d&apos;être écrite.</translation>
    </message>
</context>
<context>
    <name>orvik::manager::CartridgePanel</name>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Japanese title:</source>
        <translation>Titre japonais&#xa0;:</translation>
    </message>
    <message>
        <source>Game number:</source>
        <translation>Numéro du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Système&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Flash chips:</source>
        <translation>Puces flash&#xa0;:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
    <message>
        <source>No cartridge information: no reader with the NGP or GEN label.</source>
        <translation>Aucune information sur la cartouche&#xa0;: aucun lecteur au nom NGP ou GEN.</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>La cartouche n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>chip 0: %1</source>
        <translation>puce 0&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blank cartridge, or the slot is empty.</source>
        <translation>Cartouche vierge, ou l&apos;emplacement est vide.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header could not be read: is it seated well?</source>
        <translation>L&apos;en-tête de la cartouche n&apos;a pas pu être lu&#xa0;: est-elle bien insérée&#xa0;?</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, chip 1: %1</source>
        <translation>, puce 1&#xa0;: %1</translation>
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
        <translation>Cartouche vierge.</translation>
    </message>
    <message>
        <source>unknown: no flash chip answered and the catalogue does not list the game</source>
        <translation>inconnue&#xa0;: aucune puce flash n&apos;a répondu et le catalogue ne connaît pas le jeu</translation>
    </message>
    <message>
        <source>%1, from its flash chip</source>
        <translation>%1, d&apos;après sa puce flash</translation>
    </message>
    <message>
        <source>%1, from the catalogue (its first flash chip holds %2)</source>
        <translation>%1, d&apos;après le catalogue (sa première puce flash contient %2)</translation>
    </message>
    <message>
        <source>%1 or more: a second flash chip is looked for when it is backed up</source>
        <translation>%1 ou plus&#xa0;: une seconde puce flash est cherchée lors de la copie</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ChangeQuestion</name>
    <message>
        <source>Also write the &amp;system block</source>
        <translation>Écrire aussi le bloc &amp;système</translation>
    </message>
    <message>
        <source>Also write the system block</source>
        <translation>Écrire aussi le bloc système</translation>
    </message>
    <message>
        <source>&amp;Keep the backup even if nothing is written</source>
        <translation>&amp;Garder la copie même si rien n&apos;est écrit</translation>
    </message>
    <message>
        <source>Keep the backup even if nothing is written</source>
        <translation>Garder la copie même si rien n&apos;est écrit</translation>
    </message>
    <message>
        <source>Without it, a backup of a cartridge that ends unchanged is removed again</source>
        <translation>Sans cela, la copie d&apos;une cartouche qui reste inchangée est supprimée</translation>
    </message>
    <message>
        <source>&amp;Move backup…</source>
        <translation>&amp;Déplacer la copie…</translation>
    </message>
    <message>
        <source>Put the backup in another folder, or under another name</source>
        <translation>Mettre la copie dans un autre dossier, ou sous un autre nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move backup</source>
        <translation>Déplacer la copie</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>Images NEO GEO Pocket (*.ngc *.ngp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The backup stays where it is.</source>
        <translation>La copie reste où elle est.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Write &amp;again whenever the file changes</source>
        <translation>Réécrire à chaque changement du fic&amp;hier</translation>
    </message>
    <message>
        <source>Write again whenever the file changes</source>
        <translation>Réécrire à chaque changement du fichier</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DiagnosisDialog</name>
    <message>
        <source>Reader diagnostics</source>
        <translation>Diagnostic du lecteur</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>With a bug report, send this whole report: save it to a file, or copy it.</source>
        <translation>Avec un rapport de bogue, envoyez tout ce rapport&#xa0;: enregistrez-le dans un fichier, ou copiez-le.</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DropOverlay</name>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
</context>
<context>
    <name>orvik::manager::KnownListsDialog</name>
    <message>
        <source>List of known images</source>
        <translation>Liste d&apos;images connues</translation>
    </message>
    <message>
        <source>A list of known images cannot be used: %1

Remove it or choose another in File &gt; Lists of known images….</source>
        <translation>Une liste d&apos;images connues ne peut pas être utilisée&#xa0;: %1

Retirez-la ou choisissez-en une autre dans Fichier &gt; Listes d&apos;images connues….</translation>
    </message>
    <message>
        <source>Lists of known images</source>
        <translation>Listes d&apos;images connues</translation>
    </message>
    <message>
        <source>Backups are verified and named with these lists first, in this order, then with the built-in list. A list may be a Logiqx XML or ClrMamePro DAT (as No-Intro publishes them), a MAME software list, a zip holding one, or the tool&apos;s own tab-separated format.</source>
        <translation>Les copies sont vérifiées et nommées d&apos;abord avec ces listes, dans cet ordre, puis avec la liste intégrée. Une liste peut être un XML Logiqx ou un DAT ClrMamePro (comme les publie No-Intro), une liste de logiciels MAME, un zip qui en contient un, ou le format à tabulations propre à l&apos;outil.</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add a list of known images</source>
        <translation>Ajouter une liste d&apos;images connues</translation>
    </message>
    <message>
        <source>Lists of known images (*.dat *.xml *.zip *.tsv);;All files (*)</source>
        <translation>Listes d&apos;images connues (*.dat *.xml *.zip *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as a list of known images: %2</source>
        <translation>%1 ne peut pas servir de liste d&apos;images connues&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::LogView</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ManagerWindow</name>
    <message>
        <source>512 KiB (4 Mbit)</source>
        <translation>512 Kio (4 Mbit)</translation>
    </message>
    <message>
        <source>1 MiB (8 Mbit)</source>
        <translation>1 Mio (8 Mbit)</translation>
    </message>
    <message>
        <source>2 MiB (16 Mbit)</source>
        <translation>2 Mio (16 Mbit)</translation>
    </message>
    <message>
        <source>4 MiB (32 Mbit)</source>
        <translation>4 Mio (32 Mbit)</translation>
    </message>
    <message>
        <source>No list of known images has this image: reading the cartridge again to compare.</source>
        <translation>Aucune liste d&apos;images connues ne contient cette image&#xa0;: nouvelle lecture de la cartouche pour comparer.</translation>
    </message>
    <message>
        <source>Reading it again to compare.</source>
        <translation>Nouvelle lecture pour comparer.</translation>
    </message>
    <message>
        <source>Writing the blocks that differ, each read back and compared.</source>
        <translation>Écriture des blocs qui diffèrent, chacun relu et comparé.</translation>
    </message>
    <message>
        <source>Orvik Cart Manager</source>
        <translation>Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;Back up cartridge…</source>
        <translation>&amp;Copier la cartouche…</translation>
    </message>
    <message>
        <source>Copy the whole cartridge to an image file, verified</source>
        <translation>Copier toute la cartouche dans un fichier image, vérifiée</translation>
    </message>
    <message>
        <source>&amp;Write image…</source>
        <translation>Écrire une &amp;image…</translation>
    </message>
    <message>
        <source>Write an image file onto the rewritable cartridge, backed up first and verified</source>
        <translation>Écrire un fichier image sur la cartouche réinscriptible, copiée d&apos;abord et vérifiée</translation>
    </message>
    <message>
        <source>Back up &amp;save…</source>
        <translation>Copier la &amp;sauvegarde…</translation>
    </message>
    <message>
        <source>Copy the save the cartridge holds to a save file, as emulators keep them</source>
        <translation>Copier la sauvegarde que contient la cartouche dans un fichier de sauvegarde, comme les gardent les émulateurs</translation>
    </message>
    <message>
        <source>Back up save, compared with a &amp;clean image…</source>
        <translation>Copier la sauvegarde en comparant à une image &amp;propre…</translation>
    </message>
    <message>
        <source>Copy only what differs from an image of the same game without a save: an earlier backup, or any image on the list of known images</source>
        <translation>Ne copier que ce qui diffère d&apos;une image du même jeu sans sauvegarde&#xa0;: une copie antérieure, ou toute image de la liste d&apos;images connues</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>&amp;Restaurer la sauvegarde…</translation>
    </message>
    <message>
        <source>Write a save file onto the cartridge, the blocks it touches backed up first</source>
        <translation>Écrire un fichier de sauvegarde sur la cartouche, les blocs qu&apos;il touche copiés d&apos;abord</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Détecter</translation>
    </message>
    <message>
        <source>Ask the reader and the cartridge again</source>
        <translation>Interroger à nouveau le lecteur et la cartouche</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About Orvik Cart Manager</source>
        <translation>À &amp;propos d&apos;Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Reader &amp;diagnostics…</source>
        <translation>&amp;Diagnostic du lecteur…</translation>
    </message>
    <message>
        <source>Check the reader with commands that change nothing, for a bug report</source>
        <translation>Examiner le lecteur avec des commandes qui ne modifient rien, pour un rapport de bogue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>Copier la cartouche</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>Images NEO GEO Pocket (*.ngc *.ngp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge to %1</source>
        <translation>Copie de la cartouche dans %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cartridge size</source>
        <translation>Taille de la cartouche</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so its size is unknown.
Choose the cartridge&apos;s size to back it up:</source>
        <translation>Aucune puce flash n&apos;a répondu et le catalogue ne connaît pas ce jeu&#xa0;; sa taille est donc inconnue.
Choisissez la taille de la cartouche pour la copier&#xa0;:</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>Écrire une image</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)</source>
        <translation>Images NEO GEO Pocket (*.ngc *.ngp *.npc *.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
    </message>
    <message>
        <source>Writing %1 onto the cartridge</source>
        <translation>Écriture de %1 sur la cartouche</translation>
    </message>
    <message>
        <source>Reading the cartridge for the backup.</source>
        <translation>Lecture de la cartouche pour la copie.</translation>
    </message>
    <message>
        <source>Comparing the written range with the image.</source>
        <translation>Comparaison de la plage écrite avec l&apos;image.</translation>
    </message>
    <message>
        <source>Clean image</source>
        <translation>Image propre</translation>
    </message>
    <message>
        <source>Back up save</source>
        <translation>Copier la sauvegarde</translation>
    </message>
    <message>
        <source>Save files (*.ngf);;All files (*)</source>
        <translation>Fichiers de sauvegarde (*.ngf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to %1</source>
        <translation>Copie de la sauvegarde de la cartouche dans %1</translation>
    </message>
    <message>
        <source>Restore save</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>Save files (*.ngf *.flash);;All files (*)</source>
        <translation>Fichiers de sauvegarde (*.ngf *.flash);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Restoring %1 onto the cartridge</source>
        <translation>Restauration de %1 sur la cartouche</translation>
    </message>
    <message>
        <source>Reading the blocks the save touches for the backup.</source>
        <translation>Lecture, pour la copie, des blocs que touche la sauvegarde.</translation>
    </message>
    <message>
        <source>Comparing the written blocks with the save.</source>
        <translation>Comparaison des blocs écrits avec la sauvegarde.</translation>
    </message>
    <message>
        <source>Backed up. Waiting for your answer…</source>
        <translation>Copie faite. En attente de votre réponse…</translation>
    </message>
    <message>
        <source>About Orvik Cart Manager</source>
        <translation>À propos d&apos;Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images onto rewritable ones: what orvik-cart does, from a window.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Copie les cartouches NEO GEO Pocket du lecteur de cartouches USB Orvik, vérifiées d&apos;après des listes d&apos;images connues, et écrit des images sur les cartouches réinscriptibles&#xa0;: ce que fait orvik-cart, depuis une fenêtre.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Logiciel libre sous la licence publique générale GNU (GNU General Public License), version 3 ou ultérieure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The reader is gone.</source>
        <translation>Le lecteur a disparu.</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>Un autre programme utilise le lecteur&#xa0;; attente de sa fin…</translation>
    </message>
    <message>
        <source>Stopping the run before the window closes…</source>
        <translation>Arrêt de l&apos;exécution avant la fermeture de la fenêtre…</translation>
    </message>
    <message>
        <source>Co&amp;mpare with image…</source>
        <translation>Co&amp;mparer à une image…</translation>
    </message>
    <message>
        <source>Read the whole cartridge and compare it with an image file, block by block</source>
        <translation>Lire toute la cartouche et la comparer bloc par bloc à un fichier image</translation>
    </message>
    <message>
        <source>Save re&amp;port…</source>
        <translation>E&amp;nregistrer le rapport…</translation>
    </message>
    <message>
        <source>Save a dump report of the last backup: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time</source>
        <translation>Enregistrer un rapport de dump de la dernière copie&#xa0;: le lecteur, la cartouche, les empreintes de l&apos;image, sa vérification et la durée des lectures</translation>
    </message>
    <message>
        <source>&amp;Lists of known images…</source>
        <translation>&amp;Listes d&apos;images connues…</translation>
    </message>
    <message>
        <source>Choose the DATs and other lists backups are verified and named with</source>
        <translation>Choisir les DAT et autres listes avec lesquels les copies sont vérifiées et nommées</translation>
    </message>
    <message>
        <source>Compare with image</source>
        <translation>Comparer à une image</translation>
    </message>
    <message>
        <source>Comparing the cartridge with %1</source>
        <translation>Comparaison de la cartouche avec %1</translation>
    </message>
    <message>
        <source>No list of known images has this cartridge&apos;s image: reading it again before comparing.</source>
        <translation>Aucune liste d&apos;images connues ne contient l&apos;image de cette cartouche&#xa0;: nouvelle lecture avant la comparaison.</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Report saved to %1.</source>
        <translation>Rapport enregistré dans %1.</translation>
    </message>
    <message>
        <source>Checking the reader for a bug report</source>
        <translation>Examen du lecteur pour un rapport de bogue</translation>
    </message>
    <message>
        <source>The report is in its own window: save it or copy it for a bug report.</source>
        <translation>Le rapport est dans sa propre fenêtre&#xa0;: enregistrez-le ou copiez-le pour un rapport de bogue.</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game: asking for its size.</source>
        <translation>Aucune puce flash n&apos;a répondu et le catalogue ne connaît pas ce jeu&#xa0;: demande de sa taille.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: choose it to go on…</source>
        <translation>La taille de la cartouche est inconnue&#xa0;: choisissez-la pour continuer…</translation>
    </message>
    <message>
        <source>A write</source>
        <translation>Une écriture</translation>
    </message>
    <message>
        <source>A save restore</source>
        <translation>Une restauration de sauvegarde</translation>
    </message>
    <message>
        <source>There is no backup to move.</source>
        <translation>Il n&apos;y a pas de copie à déplacer.</translation>
    </message>
    <message>
        <source>%1 exists: a backup never replaces a file. Choose another name.</source>
        <translation>%1 existe&#xa0;: une copie ne remplace jamais un fichier. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>It could not be moved to %1: %2.</source>
        <translation>Elle n&apos;a pas pu être déplacée vers %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Only a file can be dropped here: an image to write onto the cartridge.</source>
        <translation>Seul un fichier peut être déposé ici&#xa0;: une image à écrire sur la cartouche.</translation>
    </message>
    <message>
        <source>Drop one image file at a time.</source>
        <translation>Déposez un seul fichier image à la fois.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be written.</source>
        <translation>Seul un fichier de cet ordinateur peut être écrit.</translation>
    </message>
    <message>
        <source>%1 is a folder: drop an image file.</source>
        <translation>%1 est un dossier&#xa0;: déposez un fichier image.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 n&apos;est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>A run is under way: drop the image once it has ended.</source>
        <translation>Une opération est en cours&#xa0;: déposez l&apos;image une fois qu&apos;elle est terminée.</translation>
    </message>
    <message>
        <source>No reader is ready to write %1 with.</source>
        <translation>Aucun lecteur n&apos;est prêt pour écrire %1.</translation>
    </message>
    <message>
        <source>This cartridge has no flash chip that can be written.</source>
        <translation>Cette cartouche n&apos;a aucune puce flash qui puisse être écrite.</translation>
    </message>
    <message>
        <source>Drop to write %1 onto the cartridge.</source>
        <translation>Déposez pour écrire %1 sur la cartouche.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Waiting for the reader</source>
        <translation>En attente du lecteur</translation>
    </message>
    <message>
        <source>Earlier, with another cartridge:</source>
        <translation>Auparavant, avec une autre cartouche&#xa0;:</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and close?</source>
        <translation>%1 est en cours&#xa0;: l&apos;arrêter et fermer&#xa0;?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first. The window then shows which blocks were written and how to put the cartridge back, and closes.</source>
        <translation>Le bloc en cours d&apos;écriture est d&apos;abord terminé et vérifié. La fenêtre montre ensuite quels blocs ont été écrits et comment remettre la cartouche en état, puis se ferme.</translation>
    </message>
    <message>
        <source>&amp;Stop and close</source>
        <translation>&amp;Arrêter et fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Stop and end the session</source>
        <translation>Arrêter et terminer la session</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and let the session end?</source>
        <translation>%1 est en cours&#xa0;: l&apos;arrêter et laisser la session se terminer&#xa0;?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first; what the run left is kept in %1.</source>
        <translation>Le bloc en cours d&apos;écriture est d&apos;abord terminé et vérifié&#xa0;; ce que l&apos;opération a laissé est gardé dans %1.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>the session ended</source>
        <translation>la fin de la session</translation>
    </message>
    <message>
        <source>Stopping the run: %1…</source>
        <translation>Arrêt de l&apos;opération&#xa0;: %1…</translation>
    </message>
    <message>
        <source>%1: %2 during a run. %3
%4
</source>
        <translation>%1&#xa0;: %2 pendant une opération. %3
%4
</translation>
    </message>
    <message>
        <source>Save &amp;to Mednafen…</source>
        <translation>Enre&amp;gistrer pour Mednafen…</translation>
    </message>
    <message>
        <source>Copy the cartridge&apos;s save to where Mednafen looks for the save of its image</source>
        <translation>Copier la sauvegarde de la cartouche là où Mednafen cherche la sauvegarde de son image</translation>
    </message>
    <message>
        <source>Restore &amp;from Mednafen…</source>
        <translation>Res&amp;taurer depuis Mednafen…</translation>
    </message>
    <message>
        <source>Write the save Mednafen keeps for the cartridge&apos;s image onto the cartridge</source>
        <translation>Écrire sur la cartouche la sauvegarde que Mednafen garde pour l&apos;image de la cartouche</translation>
    </message>
    <message>
        <source>&amp;Open in Mednafen</source>
        <translation>&amp;Ouvrir dans Mednafen</translation>
    </message>
    <message>
        <source>Start Mednafen on the image last written or backed up</source>
        <translation>Lancer Mednafen sur la dernière image écrite ou copiée</translation>
    </message>
    <message>
        <source>Start Mednafen on %1</source>
        <translation>Lancer Mednafen sur %1</translation>
    </message>
    <message>
        <source>Open in Mednafen (in the File menu) starts Mednafen on %1.</source>
        <translation>«&#xa0;Ouvrir dans Mednafen&#xa0;» (dans le menu Fichier) lance Mednafen sur %1.</translation>
    </message>
    <message>
        <source>Mednafen started on %1.</source>
        <translation>Mednafen a été lancé sur %1.</translation>
    </message>
    <message>
        <source>Mednafen (%1) could not be started.</source>
        <translation>Mednafen (%1) n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Restore save… puts a save onto a cartridge that holds its game.</source>
        <translation>%1 est un fichier de sauvegarde, pas une image. «&#xa0;Restaurer la sauvegarde…&#xa0;» met une sauvegarde sur une cartouche qui contient son jeu.</translation>
    </message>
    <message>
        <source>Waiting for your answer…</source>
        <translation>En attente de votre réponse…</translation>
    </message>
    <message>
        <source>The image Mednafen runs for %1</source>
        <translation>L&apos;image que Mednafen lance pour %1</translation>
    </message>
    <message>
        <source>Nothing was saved to Mednafen.</source>
        <translation>Rien n&apos;a été enregistré pour Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>Le dossier de sauvegardes de Mednafen %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.</source>
        <translation>Mednafen la charge quand il lance %1.</translation>
    </message>
    <message>
        <source>Nothing was restored from Mednafen.</source>
        <translation>Rien n&apos;a été restauré depuis Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen keeps no save for %1: %2.</source>
        <translation>Mednafen ne garde aucune sauvegarde pour %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>orvik::manager::MessageDialog</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ReaderPanel</name>
    <message>
        <source>Reader</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Carte&#xa0;:</translation>
    </message>
    <message>
        <source>Looking for a reader…</source>
        <translation>Recherche d&apos;un lecteur…</translation>
    </message>
    <message>
        <source>No reader. Waiting for one: plug it in, and it shows here.</source>
        <translation>Aucun lecteur. En attente&#xa0;: branchez-le, et il s&apos;affichera ici.</translation>
    </message>
    <message>
        <source>Busy: another program is using the reader. Waiting until it is done…</source>
        <translation>Occupé&#xa0;: un autre programme utilise le lecteur. En attente de sa fin…</translation>
    </message>
    <message>
        <source>Reader found on drive %1:</source>
        <translation>Lecteur trouvé sur l&apos;unité %1&#xa0;:</translation>
    </message>
    <message>
        <source>not one known (words %1)</source>
        <translation>aucune connue (mots %1)</translation>
    </message>
</context>
<context>
    <name>orvik::manager::RunPanel</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result details</source>
        <translation>Détails du résultat</translation>
    </message>
    <message>
        <source>Stopping at the next safe point…</source>
        <translation>Arrêt au prochain point sûr…</translation>
    </message>
    <message>
        <source>Waiting for the reader…</source>
        <translation>En attente du lecteur…</translation>
    </message>
    <message>
        <source>Stops the run at its next safe point: once the read or the block being written is done</source>
        <translation>Arrête l&apos;opération à son prochain point sûr&#xa0;: une fois la lecture ou le bloc en cours d&apos;écriture terminé</translation>
    </message>
    <message>
        <source>Show in f&amp;older</source>
        <translation>Afficher dans le d&amp;ossier</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Open the folder of the file the run left, in the file manager</source>
        <translation>Ouvre, dans le gestionnaire de fichiers, le dossier du fichier laissé par l&apos;opération</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>Un autre programme utilise le lecteur&#xa0;; attente de sa fin…</translation>
    </message>
</context>
</TS>
