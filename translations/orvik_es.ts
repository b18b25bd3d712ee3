<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupReport</name>
    <message>
        <source>its flash chips</source>
        <translation>sus chips flash</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>el catálogo</translation>
    </message>
    <message>
        <source>%L1 bytes (%L2 KiB)</source>
        <translation>%L1 bytes (%L2 KiB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 list</source>
        <translation>%1 de la lista %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>Archivo: %1
</translation>
    </message>
    <message>
        <source>Size: %1, from %2
</source>
        <translation>Tamaño: %1, según %2
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>Verificada: la imagen es %1.
</translation>
    </message>
    <message>
        <source>Verified: no. The image is %1, which its list knows as a bad dump; a second read gave the same bytes.
</source>
        <translation>Verificada: no. La imagen es %1, que su lista conoce como un volcado defectuoso; una segunda lectura dio los mismos bytes.
</translation>
    </message>
    <message>
        <source>Verified: no. No list of known images has this image; a second read gave the same bytes.
A cartridge that has been played keeps its saves in its own flash, so its image may match no list.
</source>
        <translation>Verificada: no. Ninguna lista de imágenes conocidas tiene esta imagen; una segunda lectura dio los mismos bytes.
Un cartucho con el que se ha jugado guarda sus partidas en su propia memoria flash, así que su imagen puede no coincidir con ninguna lista.
</translation>
    </message>
    <message>
        <source>%1 was not replaced: %2, and --force replaces only a file or a link. Nothing was written.</source>
        <translation>%1 no se reemplazó: %2, y --force solo reemplaza un archivo o un enlace. No se escribió nada.</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>No se pudo disponer del lector: %1.</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>No se encontró ningún lector: ninguna unidad extraíble tiene una etiqueta de volumen y un O-DRIVER.DMP que empiecen por NGP o GEN.</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1.</source>
        <translation>No se pudo leer DUMP.ROM%1.</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1%2; nothing was written.</source>
        <translation>La lectura de DUMP.ROM falló en la posición %1%2; no se escribió nada.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was written.</source>
        <translation>No se pudo enviar una orden al lector%1, así que no se sabe qué responderían los chips del cartucho: compruebe que el lector está conectado y que se puede escribir en su unidad. No se escribió nada.</translation>
    </message>
    <message>
        <source>The cartridge has no valid header: the slot is empty, or the cartridge is blank or not seated.</source>
        <translation>El cartucho no tiene una cabecera válida: la ranura está vacía, o el cartucho está virgen o mal insertado.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: no flash chip answered and the catalogue does not list this game. Give it with --size (512K, 1M, 2M or 4M).</source>
        <translation>Se desconoce el tamaño del cartucho: ningún chip flash respondió y el catálogo no incluye este juego. Indíquelo con --size (512K, 1M, 2M o 4M).</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 ya existe; indique --force para reemplazarlo.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is --known-list %2 itself, which the image is checked against; the image goes to another file. Nothing was written.</source>
        <translation>%1 es el propio --known-list %2, con el que se comprueba la imagen; la imagen va a otro archivo. No se escribió nada.</translation>
    </message>
    <message>
        <source>DUMP.ROM ends at %1, before the cartridge&apos;s %2 end; nothing was written.</source>
        <translation>DUMP.ROM termina en %1, antes del final del cartucho en %2; no se escribió nada.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so the image cannot be trusted; nothing was written. Cleaning the cartridge&apos;s contacts may help.</source>
        <translation>Dos lecturas del cartucho difieren, primero en la posición %1, así que la imagen no es fiable; no se escribió nada. Limpiar los contactos del cartucho puede ayudar.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Detenido; no se escribió nada.</translation>
    </message>
    <message>
        <source>--size gives %1, but the size from %2 is %3; reading %1.</source>
        <translation>--size indica %1, pero el tamaño según %2 es %3; se leen %1.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>El CRC-32 es el de %1, pero el %2 no: no es esa imagen.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>El CRC-32 es el de %1, cuya lista no da ningún otro hash; un CRC-32 solo no puede verificar una imagen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE - writes the image to standard output, which --json needs for its object.</source>
        <translation>FILE - escribe la imagen en la salida estándar, que --json necesita para su objeto.</translation>
    </message>
    <message>
        <source>FILE - writes the image to standard output, which is a terminal here; send it to a file or a program.</source>
        <translation>FILE - escribe la imagen en la salida estándar, que aquí es una terminal; envíela a un archivo o a un programa.</translation>
    </message>
    <message>
        <source>No list of known images has this image: reading the cartridge again to compare.</source>
        <translation>Ninguna lista de imágenes conocidas tiene esta imagen: se lee el cartucho otra vez para comparar.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>orvik-cart: stopped%1.</source>
        <translation>orvik-cart: detenido%1.</translation>
    </message>
    <message>
        <source>orvik-cart: the run is incomplete: %1</source>
        <translation>orvik-cart: la ejecución está incompleta: %1</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 ya existe; indique --force para reemplazarlo.</translation>
    </message>
    <message>
        <source>orvik-cart: the report could not be written to %1: %2</source>
        <translation>orvik-cart: no se pudo escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>orvik-cart: stopped.</source>
        <translation>orvik-cart: detenido.</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to write.</source>
        <translation>Falta IMAGE: el archivo de imagen que escribir.</translation>
    </message>
    <message>
        <source> See orvik-cart --help.</source>
        <translation> Véase orvik-cart --help.</translation>
    </message>
    <message>
        <source>stopped while waiting for a reader.</source>
        <translation>detenido mientras se esperaba un lector.</translation>
    </message>
    <message>
        <source>orvik-cart: could not write the output: %1</source>
        <translation>orvik-cart: no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <source>--known-list %1</source>
        <translation>--known-list %1</translation>
    </message>
    <message>
        <source>orvik-cart: %1; looking again every 250 ms</source>
        <translation>orvik-cart: %1; se vuelve a buscar cada 250 ms</translation>
    </message>
    <message>
        <source>--report %1 exists; give --force to replace it.</source>
        <translation>--report %1 ya existe; indique --force para reemplazarlo.</translation>
    </message>
    <message>
        <source>--report %1 could not be written: %2</source>
        <translation>No se pudo escribir --report %1: %2</translation>
    </message>
    <message>
        <source>Missing IMAGE: the image file to compare the cartridge with.</source>
        <translation>Falta IMAGE: el archivo de imagen con el que comparar el cartucho.</translation>
    </message>
    <message>
        <source>--settle goes with --watch: how long IMAGE must stay the same before it is written again.</source>
        <translation>--settle va con --watch: cuánto tiempo debe permanecer igual IMAGE antes de volver a escribirse.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta de partidas de Mednafen %1.</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to write, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>Falta FILE: el archivo de partida que escribir, o --for IMAGE para el de Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen has no save for %1: %2.</source>
        <translation>Mednafen no tiene ninguna partida de %1: %2.</translation>
    </message>
    <message>
        <source>Missing FILE: the save file to put onto the cartridge, or --for IMAGE for Mednafen&apos;s.</source>
        <translation>Falta FILE: el archivo de partida que poner en el cartucho, o --for IMAGE para el de Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.
</source>
        <translation>Mednafen la carga cuando ejecuta %1.
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No reader was found: check that it is plugged in and its drive mounted (on Linux, a removable drive, or a folder given with ORVIK_DRIVES), then run the check again.</source>
        <translation>No se encontró ningún lector: compruebe que está conectado y su unidad montada (en Linux, una unidad extraíble, o una carpeta indicada con ORVIK_DRIVES), y vuelva a hacer la comprobación.</translation>
    </message>
    <message>
        <source>Another program kept the reader busy the whole time: let it finish, then run the check again.</source>
        <translation>Otro programa mantuvo ocupado el lector todo el tiempo: deje que termine y vuelva a hacer la comprobación.</translation>
    </message>
    <message>
        <source>The check was stopped before its end; what it found is below.</source>
        <translation>La comprobación se detuvo antes de terminar; lo que encontró está abajo.</translation>
    </message>
    <message>
        <source>The reader was found but does not answer every command (the errors below say why): nothing can be read from it.</source>
        <translation>Se encontró el lector, pero no responde a todas las órdenes (los errores de abajo dicen por qué): no se puede leer nada de él.</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands find another drive first: only one reader may be attached, or give the drive with --drive.</source>
        <translation>Detectar encuentra este lector, pero las órdenes del cartucho encuentran antes otra unidad: conecte un solo lector, o indique la unidad con --drive.</translation>
    </message>
    <message>
        <source>Detect finds this reader, but the cartridge commands do not: its volume label and its identity must both begin with NGP or GEN.</source>
        <translation>Detectar encuentra este lector, pero las órdenes del cartucho no: su etiqueta de volumen y su identidad deben empezar ambas por NGP o GEN.</translation>
    </message>
    <message>
        <source>The reader answers its commands, but DUMP.ROM could not be read (the errors below say why): backups would fail.</source>
        <translation>El lector responde a sus órdenes, pero no se pudo leer DUMP.ROM (los errores de abajo dicen por qué): las copias fallarían.</translation>
    </message>
    <message>
        <source>The reader works, but no cartridge header could be read: put the cartridge in again, its contacts clean. An empty slot or a blank cartridge reads this way too.</source>
        <translation>El lector funciona, pero no se pudo leer ninguna cabecera de cartucho: vuelva a insertar el cartucho, con los contactos limpios. Una ranura vacía o un cartucho virgen también se leen así.</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing untested: the chip did not answer the identifier read (a mask ROM cartridge answers so).</source>
        <translation>Este lector está listo para copias; escritura sin probar: el chip no respondió a la lectura del identificador (un cartucho de ROM de máscara responde así).</translation>
    </message>
    <message>
        <source>This reader is ready for backups; writing would be refused: it did not carry out a command file written over in place, which writing relies on.</source>
        <translation>Este lector está listo para copias; la escritura se rechazaría: no ejecutó un archivo de órdenes sobrescrito en su sitio, del que depende la escritura.</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing. Its bus shows chip 0 again at 0x200000, which the tool tells from a second chip.</source>
        <translation>Este lector está listo para copias y para escribir. Su bus muestra otra vez el chip 0 en 0x200000, algo que la herramienta distingue de un segundo chip.</translation>
    </message>
    <message>
        <source>This reader is ready for backups and for writing.</source>
        <translation>Este lector está listo para copias y para escribir.</translation>
    </message>
</context>
<context>
    <name>DriveSearch</name>
    <message>
        <source>drive %1: </source>
        <translation>unidad %1: </translation>
    </message>
    <message>
        <source>passed over: nothing is there</source>
        <translation>descartada: no hay nada</translation>
    </message>
    <message>
        <source>passed over: not a removable drive</source>
        <translation>descartada: no es una unidad extraíble</translation>
    </message>
    <message>
        <source>passed over: its volume label could not be read</source>
        <translation>descartada: no se pudo leer su etiqueta de volumen</translation>
    </message>
    <message>
        <source>passed over: its volume label &quot;%1&quot; lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>descartada: a su etiqueta de volumen «%1» le falta la marca del lector (NGP o GEN)</translation>
    </message>
    <message>
        <source>passed over: no identity file</source>
        <translation>descartada: no hay archivo de identidad</translation>
    </message>
    <message>
        <source>passed over: its identity file lacks the reader&apos;s tag (NGP or GEN)</source>
        <translation>descartada: a su archivo de identidad le falta la marca del lector (NGP o GEN)</translation>
    </message>
    <message>
        <source>taken as the reader</source>
        <translation>tomada como lector</translation>
    </message>
    <message>
        <source>no drive was there to examine</source>
        <translation>no había ninguna unidad que examinar</translation>
    </message>
</context>
<context>
    <name>DumpThread</name>
    <message>
        <source>Open device...</source>
        <translation>Abriendo el dispositivo...</translation>
    </message>
    <message>
        <source>Can not open device.</source>
        <translation>No se puede abrir el dispositivo.</translation>
    </message>
    <message>
        <source>Find: </source>
        <translation>Encontrado: </translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Read serial number...</source>
        <translation>Leyendo el número de serie...</translation>
    </message>
    <message>
        <source>SN: </source>
        <translation>N.º de serie: </translation>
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
        <translation>dé otro nombre a la copia con --backup-to</translation>
    </message>
    <message>
        <source>Image: %1, %L2 bytes
</source>
        <translation>Imagen: %1, %L2 bytes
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
        <translation>Copia: %1
</translation>
    </message>
    <message>
        <source>Blocks: %1 erased and programmed, %2 programmed, %3 skipped (already as the image)</source>
        <translation>Bloques: %1 borrados y programados, %2 programados, %3 omitidos (ya como la imagen)</translation>
    </message>
    <message>
        <source>, %1 left alone (system block)</source>
        <translation>, %1 sin tocar (bloque de sistema)</translation>
    </message>
    <message>
        <source>
Bytes programmed: %L1
</source>
        <translation>
Bytes programados: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>Escrita y verificada.
</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source> Give --system-block to write it too.</source>
        <translation> Indique --system-block para escribirlo también.</translation>
    </message>
    <message>
        <source> Give --force-image to write it all the same.</source>
        <translation> Indique --force-image para escribirla de todos modos.</translation>
    </message>
    <message>
        <source> To put its save onto the cartridge: orvik-cart restore-save %1</source>
        <translation> Para poner su partida en el cartucho: orvik-cart restore-save %1</translation>
    </message>
</context>
<context>
    <name>FlashWatch</name>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 bytes)</source>
        <translation>%1 es mayor que cualquier cartucho (%L2 bytes)</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 es ahora un archivo de partida, no una imagen</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 aún no parece un programa de NEO GEO Pocket: %2</translation>
    </message>
    <message>
        <source>%1 Written again and verified: %2, %L3 bytes; blocks: %L4 erased and programmed, %L5 programmed, %L6 skipped</source>
        <translation>%1 Reescrita y verificada: %2, %L3 bytes; bloques: %L4 borrados y programados, %L5 programados, %L6 omitidos</translation>
    </message>
    <message>
        <source>, %L1 left alone (system block)</source>
        <translation>, %L1 sin tocar (bloque de sistema)</translation>
    </message>
    <message>
        <source>; %L1 bytes programmed.</source>
        <translation>; %L1 bytes programados.</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1; esperando a que cambie.</translation>
    </message>
    <message>
        <source>%1 changed (%L2 bytes): writing the blocks that differ.</source>
        <translation>%1 ha cambiado (%L2 bytes): se escriben los bloques que difieren.</translation>
    </message>
    <message>
        <source>watching %1: each new build is written once it has stayed the same for %2 s. Ctrl-C ends the watch.</source>
        <translation>vigilando %1: cada nueva compilación se escribe cuando ha permanecido igual %2 s. Ctrl-C termina la vigilancia.</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (1 written again).</source>
        <translation>la vigilancia terminó: el cartucho contiene la última compilación escrita, verificada (1 reescrita).</translation>
    </message>
    <message>
        <source>the watch ended: the cartridge holds the last build written, verified (%L1 written again).</source>
        <translation>la vigilancia terminó: el cartucho contiene la última compilación escrita, verificada (%L1 reescritas).</translation>
    </message>
    <message>
        <source>That backup holds the cartridge as it was before the watch; orvik-cart flash %1 writes this build whole.</source>
        <translation>Esa copia contiene el cartucho tal como estaba antes de la vigilancia; orvik-cart flash %1 escribe esta compilación entera.</translation>
    </message>
    <message>
        <source>the watch ended after 1 written again.</source>
        <translation>la vigilancia terminó tras 1 reescritura.</translation>
    </message>
    <message>
        <source>the watch ended after %L1 written again.</source>
        <translation>la vigilancia terminó tras %L1 reescrituras.</translation>
    </message>
</context>
<context>
    <name>FlashWords</name>
    <message>
        <source>chip %1 block %2 (%3-%4)</source>
        <translation>chip %1 bloque %2 (%3-%4)</translation>
    </message>
    <message>
        <source>chip %1 %2, %L3 KiB</source>
        <translation>chip %1 %2, %L3 KiB</translation>
    </message>
    <message>
        <source>The reader could not be had: %1.</source>
        <translation>No se pudo disponer del lector: %1.</translation>
    </message>
    <message>
        <source>No reader found: no removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.</source>
        <translation>No se encontró ningún lector: ninguna unidad extraíble tiene una etiqueta de volumen y un O-DRIVER.DMP que empiecen por NGP o GEN.</translation>
    </message>
    <message>
        <source>The image could not be read: %1.</source>
        <translation>No se pudo leer la imagen: %1.</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to write.</source>
        <translation>%1 está vacío: no hay nada que escribir.</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge (%L2 KiB).</source>
        <translation>%1 es más grande que cualquier cartucho (%L2 KiB).</translation>
    </message>
    <message>
        <source>%1 is %L2 bytes, more than the cartridge&apos;s flash chips hold (%L3 bytes).</source>
        <translation>%1 tiene %L2 bytes, más de los que caben en los chips flash del cartucho (%L3 bytes).</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read%1; nothing was changed.</source>
        <translation>No se pudo leer DUMP.ROM%1; no se cambió nada.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader%1, so what the cartridge&apos;s chips would answer is not known: check that the reader is plugged in and that its drive can be written. Nothing was changed.</source>
        <translation>No se pudo enviar una orden al lector%1, así que no se sabe qué responderían los chips del cartucho: compruebe que el lector está conectado y que se puede escribir en su unidad. No se cambió nada.</translation>
    </message>
    <message>
        <source>The cartridge has no flash chip that can be written: chip %1 answered %2, which is no known flash chip (a mask ROM cartridge answers its own bytes). Nothing was changed.</source>
        <translation>El cartucho no tiene ningún chip flash que se pueda escribir: el chip %1 respondió %2, que no es ningún chip flash conocido (un cartucho de ROM de máscara responde con sus propios bytes). No se cambió nada.</translation>
    </message>
    <message>
        <source>A flash chip did not answer the identifier read and the reset as it did a moment before, so the reader or the chip does not take the commands writing needs. Nothing was changed.</source>
        <translation>Un chip flash no respondió a la lectura del identificador y al reinicio como lo hizo un momento antes, así que el lector o el chip no aceptan las órdenes que necesita la escritura. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 exists; %2. Nothing was changed.</source>
        <translation>%1 ya existe; %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>The backup could not be written: %1. Nothing was changed.</source>
        <translation>No se pudo escribir la copia: %1. No se cambió nada.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ, first at offset %1, so no backup of it can be trusted. Nothing was changed; cleaning the cartridge&apos;s contacts may help.</source>
        <translation>Dos lecturas del cartucho difieren, primero en la posición %1, así que ninguna copia suya es fiable. No se cambió nada; limpiar los contactos del cartucho puede ayudar.</translation>
    </message>
    <message>
        <source>Stopped at a second request once the erase of %1 had ended; that block was left erased, not programmed.</source>
        <translation>Detenido a una segunda petición una vez terminado el borrado de %1; ese bloque quedó borrado, sin programar.</translation>
    </message>
    <message>
        <source>Stopped after the block in progress was written and verified.</source>
        <translation>Detenido después de escribir y verificar el bloque en curso.</translation>
    </message>
    <message>
        <source>Stopped; nothing was changed.</source>
        <translation>Detenido; no se cambió nada.</translation>
    </message>
    <message>
        <source>The reader failed%1 while the written range was read for the last comparison.</source>
        <translation>El lector falló%1 mientras se leía el rango escrito para la última comparación.</translation>
    </message>
    <message>
        <source>The reader failed%1; writing stopped at once.</source>
        <translation>El lector falló%1; la escritura se detuvo en el acto.</translation>
    </message>
    <message>
        <source>%1 still differs from %2 at %3 after a second try; the chip was reset and writing stopped.</source>
        <translation>%1 sigue difiriendo de %2 en %3 tras un segundo intento; se reinició el chip y se detuvo la escritura.</translation>
    </message>
    <message>
        <source>%1 was still erasing after %L2 s, twice the slowest erase of these chips; writing stopped. The chip may go on erasing: unplug the reader and plug it in again before the cartridge is put back.</source>
        <translation>%1 seguía borrándose tras %L2 s, el doble del borrado más lento de estos chips; la escritura se detuvo. El chip puede seguir borrando: desconecte el lector y vuelva a conectarlo antes de restaurar el cartucho.</translation>
    </message>
    <message>
        <source>%1 is write-protected: it ignored every erase and program. Writing stopped; the block holds what it held.</source>
        <translation>%1 está protegido contra escritura: ignoró todos los borrados y programaciones. La escritura se detuvo; el bloque contiene lo que contenía.</translation>
    </message>
    <message>
        <source>The last comparison of the written range found the cartridge differs from %1 at %2.</source>
        <translation>La última comparación del rango escrito encontró que el cartucho difiere de %1 en %2.</translation>
    </message>
    <message>
        <source>The change was not confirmed; nothing was changed.</source>
        <translation>El cambio no se confirmó; no se cambió nada.</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was backed up, first at offset %1: it was changed or replaced while the question was open. Nothing was changed.</source>
        <translation>El cartucho ya no contiene lo que se copió, primero en la posición %1: se cambió o se sustituyó mientras la pregunta estaba abierta. No se cambió nada.</translation>
    </message>
    <message>
        <source>The backup is in %1.</source>
        <translation>La copia está en %1.</translation>
    </message>
    <message>
        <source>Blocks written: none.</source>
        <translation>Bloques escritos: ninguno.</translation>
    </message>
    <message>
        <source>Blocks written: %1.</source>
        <translation>Bloques escritos: %1.</translation>
    </message>
    <message>
        <source>May be half-written: %1%2; erase and write it again.</source>
        <translation>Puede estar a medio escribir: %1%2; bórrelo y escríbalo de nuevo.</translation>
    </message>
    <message>
        <source>, the system block, which the console tests at every boot</source>
        <translation>, el bloque de sistema, que la consola comprueba en cada arranque</translation>
    </message>
    <message>
        <source>Every other block holds what it held before.</source>
        <translation>Todos los demás bloques contienen lo que contenían antes.</translation>
    </message>
    <message>
        <source>To put the cartridge back as it was: %1</source>
        <translation>Para dejar el cartucho como estaba: %1</translation>
    </message>
    <message>
        <source>The image differs from the cartridge in the system block, which the console tests at every boot; it was left as it is.</source>
        <translation>La imagen difiere del cartucho en el bloque de sistema, que la consola comprueba en cada arranque; se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2. Nothing was changed.</source>
        <translation>%1 no parece un programa de NEO GEO Pocket: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Nothing was changed.</source>
        <translation>%1 es un archivo de partida, no una imagen. No se cambió nada.</translation>
    </message>
    <message>
        <source>The cartridge no longer holds what was last written onto it, first at offset %1: it was swapped or changed since. Nothing was changed.</source>
        <translation>El cartucho ya no contiene lo último que se escribió en él, primero en la posición %1: se cambió o se modificó desde entonces. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>Gui</name>
    <message>
        <source>Can not found device.</source>
        <translation>No se encontró el dispositivo.</translation>
    </message>
    <message>
        <source>--Device information--</source>
        <translation>--Información del dispositivo--</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>Can not Detected Cartridge info.</source>
        <translation>No se puede detectar la información del cartucho.</translation>
    </message>
    <message>
        <source>--Flash cart information--</source>
        <translation>--Información del cartucho flash--</translation>
    </message>
    <message>
        <source>Flash type: Brisek.</source>
        <translation>Tipo de flash: Brisek.</translation>
    </message>
    <message>
        <source>Flash type: Orvik V1.</source>
        <translation>Tipo de flash: Orvik V1.</translation>
    </message>
    <message>
        <source>Flash size: 32mbit.</source>
        <translation>Tamaño de la flash: 32 Mbit.</translation>
    </message>
    <message>
        <source>Can not detected cartridge info
</source>
        <translation>No se puede detectar la información del cartucho
</translation>
    </message>
    <message>
        <source>Cartridge is blank or no cartridge!</source>
        <translation>¡El cartucho está virgen o no hay cartucho!</translation>
    </message>
    <message>
        <source>--Game cart information--</source>
        <translation>--Información del cartucho de juego--</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Título (inglés): </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>SIZE: </source>
        <translation>TAMAÑO: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>Sistema: </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
</context>
<context>
    <name>ImageFaults</name>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <translation>«%1» o «%2»</translation>
    </message>
    <message>
        <source>it is a save file (it begins with the save format&apos;s mark), not an image</source>
        <translation>es un archivo de partida (empieza por la marca del formato de partida), no una imagen</translation>
    </message>
    <message>
        <source>it does not begin with the licence text the console checks at start-up (%1)</source>
        <translation>no empieza por el texto de licencia que la consola comprueba al arrancar (%1)</translation>
    </message>
    <message>
        <source>its licence text reads &quot;%1&quot;, where the console checks for %2</source>
        <translation>su texto de licencia dice «%1», donde la consola comprueba %2</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the licence text the console checks</source>
        <translation>termina tras %L1 bytes, dentro del texto de licencia que comprueba la consola</translation>
    </message>
    <message>
        <source>it ends after %L1 bytes, inside the header (its fields take the first %L2)</source>
        <translation>termina tras %L1 bytes, dentro de la cabecera (sus campos ocupan los primeros %L2)</translation>
    </message>
    <message>
        <source>its start address %1 is outside the cartridge&apos;s window on the console&apos;s bus (0x200000-0x3fffff, and 0x800000-0x9fffff for a second chip)</source>
        <translation>su dirección de inicio %1 está fuera de la ventana del cartucho en el bus de la consola (0x200000-0x3fffff, y 0x800000-0x9fffff para un segundo chip)</translation>
    </message>
    <message>
        <source>its start address %1 lies past the image&apos;s end (%L2 bytes)</source>
        <translation>su dirección de inicio %1 queda más allá del final de la imagen (%L2 bytes)</translation>
    </message>
    <message>
        <source>its system byte is 0x%1, which the console does not know (0x00 monochrome, 0x10 colour)</source>
        <translation>su byte de sistema es 0x%1, que la consola no conoce (0x00 monocromo, 0x10 color)</translation>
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
        <translation>Esperando un lector...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to 1 second...</source>
        <translation>El lector está ocupado con otra ejecución; se espera hasta 1 segundo...</translation>
    </message>
    <message>
        <source>The reader is busy with another run; waiting up to %L1 seconds...</source>
        <translation>El lector está ocupado con otra ejecución; se espera hasta %L1 segundos...</translation>
    </message>
</context>
<context>
    <name>MednafenWords</name>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and no mednafen.exe is on the PATH. Set MEDNAFEN_HOME to the folder Mednafen is in.</source>
        <translation>No se encontró la carpeta de Mednafen: MEDNAFEN_HOME y HOME no están definidas y no hay ningún mednafen.exe en el PATH. Defina MEDNAFEN_HOME con la carpeta donde está Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s folder could not be found: MEDNAFEN_HOME and HOME are not set and the user has no home folder. Set MEDNAFEN_HOME to Mednafen&apos;s folder.</source>
        <translation>No se encontró la carpeta de Mednafen: MEDNAFEN_HOME y HOME no están definidas y el usuario no tiene carpeta personal. Defina MEDNAFEN_HOME con la carpeta de Mednafen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no image of a cartridge: it holds %L2 bytes.</source>
        <translation>%1 no es una imagen de cartucho: contiene %L2 bytes.</translation>
    </message>
    <message>
        <source>%1 is a save file, not the image Mednafen runs.</source>
        <translation>%1 es un archivo de partida, no la imagen que ejecuta Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen is set to name saves &quot;%1&quot; (filesys.fname_sav in %2); only its default, %3, is known here.</source>
        <translation>Mednafen está configurado para nombrar las partidas «%1» (filesys.fname_sav en %2); aquí solo se conoce su valor por omisión, %3.</translation>
    </message>
    <message>
        <source>looked for %1 and %2</source>
        <translation>se buscó %1 y %2</translation>
    </message>
    <message>
        <source>looked for %1</source>
        <translation>se buscó %1</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Bad drive &apos;%1&apos;: expected one letter from A to Z.</source>
        <translation>Unidad «%1» no válida: se espera una letra de la A a la Z.</translation>
    </message>
    <message>
        <source>Bad wait &apos;%1&apos;: expected a number of seconds, or nothing to wait until a reader appears.</source>
        <translation>Espera «%1» no válida: se espera un número de segundos, o nada para esperar hasta que aparezca un lector.</translation>
    </message>
    <message>
        <source>Bad busy wait &apos;%1&apos;: expected a number of seconds from 0 to %L2.</source>
        <translation>Espera de lector ocupado «%1» no válida: se espera un número de segundos de 0 a %L2.</translation>
    </message>
    <message>
        <source>Bad size &apos;%1&apos;: expected 512K, 1M, 2M, 4M, or bytes that are a multiple of 1024, up to 4M.</source>
        <translation>Tamaño «%1» no válido: se espera 512K, 1M, 2M, 4M o un número de bytes múltiplo de 1024, hasta 4M.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Missing command: %1.</source>
        <translation>Falta la orden: %1.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;: expected %2.</source>
        <translation>Orden «%1» desconocida: se espera %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento «%1» inesperado.</translation>
    </message>
    <message>
        <source>An empty argument (&apos;&apos;) names nothing.</source>
        <translation>Un argumento vacío (&apos;&apos;) no nombra nada.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se indica más de una vez.</translation>
    </message>
    <message>
        <source>--%1 is an option of %2.</source>
        <translation>--%1 es una opción de %2.</translation>
    </message>
    <message>
        <source>Bad settle time &apos;%1&apos;: expected seconds from 0 to %L2, such as 1 or 0.5.</source>
        <translation>Tiempo de espera «%1» no válido: se esperan segundos de 0 a %L2, como 1 o 0.5.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>the image</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>la partida</translation>
    </message>
    <message>
        <source>orvik-cart: Every block is written; the last comparison with %1 is under way, and the run ends with it.</source>
        <translation>orvik-cart: todos los bloques están escritos; la última comparación con %1 está en curso, y la ejecución termina con ella.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping; nothing on the cartridge has been changed by this run yet.</source>
        <translation>orvik-cart: deteniendo; esta ejecución aún no ha cambiado nada en el cartucho.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping now would leave the block at %1 half-programmed, so it is finished and verified first.</source>
        <translation>orvik-cart: detenerse ahora dejaría el bloque en %1 a medio programar, así que primero se termina y se verifica.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the block at %1 is written and verified; Ctrl-C again stops before it is programmed, where that has not begun.</source>
        <translation>orvik-cart: se detendrá cuando el bloque en %1 esté escrito y verificado; otro Ctrl-C detiene antes de su programación, si no ha empezado.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping once the erase of the block at %1 has ended, which no chip can cut short; it is then left erased, holding neither what it held nor %2, and the command printed at the end puts the cartridge back.</source>
        <translation>orvik-cart: se detendrá cuando termine el borrado del bloque en %1, que ningún chip puede acortar; quedará entonces borrado, sin lo que contenía ni %2, y la orden que se muestra al final restaura el cartucho.</translation>
    </message>
    <message>
        <source>orvik-cart: Stopping before the block at %1 is programmed; it holds what it held.</source>
        <translation>orvik-cart: se detiene antes de programar el bloque en %1; contiene lo que contenía.</translation>
    </message>
    <message>
        <source>reading the cartridge for the backup</source>
        <translation>leyendo el cartucho para la copia</translation>
    </message>
    <message>
        <source>reading it again to compare</source>
        <translation>leyendo otra vez para comparar</translation>
    </message>
    <message>
        <source>comparing the written range with %1</source>
        <translation>comparando el rango escrito con %1</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>escribiendo</translation>
    </message>
    <message>
        <source>erasing %1</source>
        <translation>borrando %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>escribiendo %1</translation>
    </message>
    <message>
        <source>verifying %1</source>
        <translation>verificando %1</translation>
    </message>
    <message>
        <source>%1, %L2 of %L3 bytes</source>
        <translation>%1, %L2 de %L3 bytes</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, faltan %2</translation>
    </message>
</context>
<context>
    <name>RunLines</name>
    <message>
        <source>&gt;Failure!</source>
        <translation>&gt;¡Fallo!</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;¡Éxito!</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>Records: none.
</source>
        <translation>Registros: ninguno.
</translation>
    </message>
    <message>
        <source>  %1  %L2 bytes
</source>
        <translation>  %1  %L2 bytes
</translation>
    </message>
    <message>
        <source>Records: %L1, %L2 bytes, at console addresses:
</source>
        <translation>Registros: %L1, %L2 bytes, en las direcciones de la consola:
</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%L3 KiB at %4)</source>
        <translation>chip %1 bloque %2 (%L3 KiB en %4)</translation>
    </message>
    <message>
        <source>Taken: the blocks games usually save to, whole: %1.
A game that saves elsewhere needs --clean IMAGE, an image of the same game without a save.
</source>
        <translation>Tomados: los bloques donde suelen guardar los juegos, enteros: %1.
Un juego que guarda en otro sitio necesita --clean IMAGE, una imagen del mismo juego sin partida.
</translation>
    </message>
    <message>
        <source>Clean image: %1, %2.
</source>
        <translation>Imagen limpia: %1, %2.
</translation>
    </message>
    <message>
        <source>on no list of known images</source>
        <translation>en ninguna lista de imágenes conocidas</translation>
    </message>
    <message>
        <source>The cartridge holds the clean image&apos;s bytes outside its system blocks: it holds no save.
</source>
        <translation>El cartucho contiene los bytes de la imagen limpia fuera de sus bloques de sistema: no contiene ninguna partida.
</translation>
    </message>
    <message>
        <source>A system block differs from the clean image; a save never takes it.
</source>
        <translation>Un bloque de sistema difiere de la imagen limpia; una partida nunca lo toma.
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
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a save file: %2. Nothing was sent to the cartridge.</source>
        <translation>%1 no es un archivo de partida: %2. No se envió nada al cartucho.</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge: %2. Nothing was changed.</source>
        <translation>%1 no encaja en el cartucho: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>la partida</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, 1 record
</source>
        <translation>Archivo de partida: %1, formato %2, 1 registro
</translation>
    </message>
    <message>
        <source>Save file: %1, %2 layout, %L3 records
</source>
        <translation>Archivo de partida: %1, formato %2, %L3 registros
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
        <translation>Copia: %1, formato %2, los bloques de abajo como estaban
</translation>
    </message>
    <message>
        <source>Blocks: %1
</source>
        <translation>Bloques: %1
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Of them: %1 erased and programmed, %2 programmed, %3 skipped (already as the save)
</source>
        <translation>De ellos: %1 borrados y programados, %2 programados, %3 omitidos (ya como la partida)
</translation>
    </message>
    <message>
        <source>Bytes programmed: %L1
</source>
        <translation>Bytes programados: %L1
</translation>
    </message>
    <message>
        <source>Written and verified.
</source>
        <translation>Escrita y verificada.
</translation>
    </message>
    <message>
        <source>File: %1
</source>
        <translation>Archivo: %1
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2 in its flash chips
</source>
        <translation>Cartucho: %1, %2 en sus chips flash
</translation>
    </message>
    <message>
        <source>Verified: the image is %1.
</source>
        <translation>Verificada: la imagen es %1.
</translation>
    </message>
    <message>
        <source>Verified: no list of known images has this image; a second read gave the same bytes.
</source>
        <translation>Verificada: ninguna lista de imágenes conocidas tiene esta imagen; una segunda lectura dio los mismos bytes.
</translation>
    </message>
    <message>
        <source>No flash chip answered: the cartridge is a mask ROM or its chip is unknown, so it holds no save.</source>
        <translation>Ningún chip flash respondió: el cartucho es una ROM de máscara o su chip es desconocido, así que no contiene ninguna partida.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 has %L2 bytes and the cartridge %L3: it is not an image of this cartridge.</source>
        <translation>%1 tiene %L2 bytes y el cartucho %L3: no es una imagen de este cartucho.</translation>
    </message>
    <message>
        <source>%1 has another header than the cartridge: it is an image of another game or version.</source>
        <translation>%1 tiene otra cabecera que el cartucho: es una imagen de otro juego o de otra versión.</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold this save: %1; nothing was written.</source>
        <translation>Ningún archivo de partida que cargue Mednafen puede contener esta partida: %1; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it.</source>
        <translation>%1 ya existe; indique --force para reemplazarlo.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is the clean image itself; the save goes to another file. Nothing was written.</source>
        <translation>%1 es la propia imagen limpia; la partida va a otro archivo. No se escribió nada.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Detenido; no se escribió nada.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the one the save is for. Nothing was changed.</source>
        <translation>La cabecera del cartucho no es la de la imagen: contiene otro juego u otra versión que el de la partida. No se cambió nada.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header is not the image&apos;s: it holds another game or version than the image the save is for. Nothing was written.</source>
        <translation>La cabecera del cartucho no es la de la imagen: contiene otro juego u otra versión que la imagen de la partida. No se escribió nada.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>find the reader; report its label, firmware, serial number and board</source>
        <translation>encontrar el lector; indicar su etiqueta, firmware, número de serie y placa</translation>
    </message>
    <message>
        <source>report the cartridge: flash chip, header and game</source>
        <translation>informar del cartucho: chip flash, cabecera y juego</translation>
    </message>
    <message>
        <source>copy the whole cartridge to FILE (by default named as the list that verifies it names it, else after the game), checked against lists of known images or read twice and compared</source>
        <translation>copiar todo el cartucho a FILE (por omisión con el nombre que le da la lista que lo verifica, o si no el del juego), comprobado con las listas de imágenes conocidas o leído dos veces y comparado</translation>
    </message>
    <message>
        <source>read the whole cartridge as backup does and compare it with IMAGE: exit 0 the same, 1 different, with the blocks that differ</source>
        <translation>leer todo el cartucho como hace backup y compararlo con IMAGE: estado de salida 0 si son iguales, 1 si difieren, con los bloques que difieren</translation>
    </message>
    <message>
        <source>check the reader for a bug report, changing nothing on the cartridge: how its drive is reached, each command&apos;s round trip, the speed of its window, what answers the identifier reads, whether a command file written over is carried out</source>
        <translation>revisar el lector para un informe de error, sin cambiar nada en el cartucho: cómo se llega a su unidad, el tiempo de ida y vuelta de cada orden, la velocidad de su ventana, qué responde a las lecturas del identificador, si se ejecuta un archivo de órdenes sobrescrito</translation>
    </message>
    <message>
        <source>examine only this drive (A to Z)</source>
        <translation>examinar solo esta unidad (de la A a la Z)</translation>
    </message>
    <message>
        <source>print one JSON object instead of the log</source>
        <translation>mostrar un objeto JSON en lugar del registro</translation>
    </message>
    <message>
        <source>say on standard error why each drive examined was passed over</source>
        <translation>decir en la salida de errores por qué se descartó cada unidad examinada</translation>
    </message>
    <message>
        <source>wait for a reader to appear, at most SECONDS if given</source>
        <translation>esperar a que aparezca un lector, como mucho SECONDS segundos si se indica</translation>
    </message>
    <message>
        <source>wait at most SECONDS for a reader that another run holds before giving up (10 by default; 0 gives up at once)</source>
        <translation>esperar como mucho SECONDS segundos a un lector que ocupa otra ejecución antes de rendirse (10 por omisión; con 0 se rinde en el acto)</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>the cartridge&apos;s size (512K, 1M, 2M, 4M, or bytes, KiB with K or MiB with M), where neither its flash chips nor the catalogue tell it</source>
        <translation>el tamaño del cartucho (512K, 1M, 2M, 4M, o bytes, KiB con K o MiB con M), cuando ni sus chips flash ni el catálogo lo indican</translation>
    </message>
    <message>
        <source>replace FILE (and the --report file) if it exists and is a file or a link</source>
        <translation>reemplazar FILE (y el archivo de --report) si existe y es un archivo o un enlace</translation>
    </message>
    <message>
        <source>known images from FILE too, before the built-in list: a Logiqx XML or ClrMamePro DAT, a MAME software list, the built-in list&apos;s tab-separated format, or a zip holding one; as often as wanted</source>
        <translation>imágenes conocidas también de FILE, antes de la lista incorporada: un XML de Logiqx o un DAT de ClrMamePro, una lista de software de MAME, el formato separado por tabuladores de la lista incorporada, o un zip que contenga uno; tantas veces como se quiera</translation>
    </message>
    <message>
        <source>write the backup made before any change to FILE (flash: by default the name backup would choose, with -before-flash before its extension; restore-save: FILE&apos;s name with -before-restore); never replaces a file</source>
        <translation>escribir en FILE la copia hecha antes de cualquier cambio (flash: por omisión el nombre que elegiría backup, con -before-flash antes de su extensión; restore-save: el nombre de FILE con -before-restore); nunca reemplaza un archivo</translation>
    </message>
    <message>
        <source>write the chips&apos; system block too, which the console tests at every boot</source>
        <translation>escribir también el bloque de sistema de los chips, que la consola comprueba en cada arranque</translation>
    </message>
    <message>
        <source>an image of the same game without a save (an earlier backup, or any image on the list of known images): the save is the pages that differ from it</source>
        <translation>una imagen del mismo juego sin partida (una copia anterior, o cualquier imagen de la lista de imágenes conocidas): la partida son las páginas que difieren de ella</translation>
    </message>
    <message>
        <source>write the report to FILE too, whole or not at all; an existing FILE only with --force (backup: the dump report, plain text: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time; diagnose: its report, as JSON with --json)</source>
        <translation>escribir también el informe en FILE, entero o nada; un FILE existente solo con --force (backup: el informe de volcado, en texto plano: el lector, el cartucho, los hashes de la imagen, su verificación y el tiempo de las lecturas; diagnose: su informe, en JSON con --json)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <source>Usage: orvik-cart [options] &lt;command&gt;

Reads the Orvik USB cartridge reader from a terminal or a script.

Commands:
</source>
        <translation>Uso: orvik-cart [options] &lt;command&gt;

Usa el lector de cartuchos USB Orvik desde una terminal o un script.

Órdenes:
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the reader or the cartridge could not be read, a command did not reach the reader or its reply could not be read, or the run was stopped (backup, backup-save: also reads that differ, or a DUMP.ROM shorter than the cartridge; flash, restore-save: also a failure once writing began; diagnose: also a reader the cartridge commands cannot find or read); 2 a usage error (backup, backup-save: also an existing FILE without --force, one --force does not replace or one the command reads, and diagnose an existing --report FILE; backup: a size that only --size can tell; flash, restore-save: anything refused before a change); 3 the output could not be written.</source>
        <translation>Estado de salida: 0 éxito; 1 no se pudo leer el lector o el cartucho, una orden no llegó al lector o no se pudo leer su respuesta, o se detuvo la ejecución (backup, backup-save: también lecturas que difieren, o un DUMP.ROM más corto que el cartucho; flash, restore-save: también un fallo una vez empezada la escritura; diagnose: también un lector que las órdenes del cartucho no pueden encontrar o leer); 2 un error de uso (backup, backup-save: también un FILE existente sin --force, uno que --force no reemplaza o uno que lee la orden, y en diagnose un FILE de --report existente; backup: un tamaño que solo --size puede indicar; flash, restore-save: todo lo que se rechaza antes de un cambio); 3 no se pudo escribir la salida.</translation>
    </message>
    <message>
        <source>With --json, standard output holds one JSON object, also for these errors.</source>
        <translation>Con --json, la salida estándar contiene un objeto JSON, también para estos errores.</translation>
    </message>
    <message>
        <source>Ctrl-C, SIGTERM and SIGHUP stop a command at its next safe point: flash and restore-save finish the block they write, or, at a second Ctrl-C, stop before it is programmed where that has not begun.</source>
        <translation>Ctrl-C, SIGTERM y SIGHUP detienen una orden en su siguiente punto seguro: flash y restore-save terminan el bloque que escriben, o, con un segundo Ctrl-C, se detienen antes de programarlo si no ha empezado.</translation>
    </message>
    <message>
        <source>write IMAGE, once its header looks like a NEO GEO Pocket program&apos;s, onto the rewritable cartridge: the whole cartridge backed up first, then only the blocks that differ, each read back and compared</source>
        <translation>escribir IMAGE, si su cabecera parece la de un programa de NEO GEO Pocket, en el cartucho regrabable: primero se copia todo el cartucho y luego solo los bloques que difieren, cada uno releído y comparado</translation>
    </message>
    <message>
        <source>copy the save on the cartridge to FILE, or with --for IMAGE to where Mednafen looks for IMAGE&apos;s save, a save file that Mednafen loads: the pages that differ from --clean IMAGE, or else the blocks games usually save to</source>
        <translation>copiar la partida del cartucho en FILE, o con --for IMAGE donde Mednafen busca la partida de IMAGE, como archivo de partida que Mednafen carga: las páginas que difieren de --clean IMAGE, o si no los bloques donde suelen guardar los juegos</translation>
    </message>
    <message>
        <source>put the save in FILE (Mednafen&apos;s or RACE&apos;s layout), or with --for IMAGE Mednafen&apos;s save of IMAGE, onto the cartridge: the blocks it touches saved to a backup save file first, then each written and read back</source>
        <translation>poner en el cartucho la partida de FILE (en formato de Mednafen o de RACE), o con --for IMAGE la partida de IMAGE de Mednafen: los bloques que toca se copian antes en un archivo de partida, y luego cada uno se escribe y se relee</translation>
    </message>
    <message>
        <source>write IMAGE even where its header does not look like a NEO GEO Pocket program&apos;s</source>
        <translation>escribir IMAGE aunque su cabecera no parezca la de un programa de NEO GEO Pocket</translation>
    </message>
    <message>
        <source>after the write, wait for IMAGE to change and write the blocks that differ again, each time, until Ctrl-C</source>
        <translation>tras la escritura, esperar a que IMAGE cambie y volver a escribir los bloques que difieren, cada vez, hasta Ctrl-C</translation>
    </message>
    <message>
        <source>with --watch: how long IMAGE must stay the same before it is written (1 by default)</source>
        <translation>con --watch: cuánto tiempo debe permanecer igual IMAGE antes de escribirse (1 por omisión)</translation>
    </message>
    <message>
        <source>the save Mednafen keeps for IMAGE, in its save folder: backup-save writes it there, restore-save takes it from there (without FILE); the cartridge must hold IMAGE&apos;s game</source>
        <translation>la partida que Mednafen guarda para IMAGE, en su carpeta de partidas: backup-save la escribe allí, restore-save la toma de allí (sin FILE); el cartucho debe contener el juego de IMAGE</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>chip %1 bloque %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, first at %2</source>
        <translation>%1: difiere 1 byte, en %2</translation>
    </message>
    <message>
        <source>%1: %L2 bytes differ, first at %3</source>
        <translation>%1: difieren %L2 bytes, el primero en %3</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>todo 0xFF, como contiene un chip flash borrado</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>todo 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>datos</translation>
    </message>
    <message>
        <source>Image: %1, %2
</source>
        <translation>Imagen: %1, %2
</translation>
    </message>
    <message>
        <source>Cartridge: %1, %2, from %3
</source>
        <translation>Cartucho: %1, %2, según %3
</translation>
    </message>
    <message>
        <source>Known: the cartridge holds %1.
</source>
        <translation>Conocido: el cartucho contiene %1.
</translation>
    </message>
    <message>
        <source>Same: the cartridge holds the image, byte for byte.
</source>
        <translation>Igual: el cartucho contiene la imagen, byte a byte.
</translation>
    </message>
    <message>
        <source>Different: the first %1 are the same, but the sizes differ.
</source>
        <translation>Distinto: los primeros %1 son iguales, pero los tamaños difieren.
</translation>
    </message>
    <message>
        <source>Different: 1 block differs:
</source>
        <translation>Distinto: difiere 1 bloque:
</translation>
    </message>
    <message>
        <source>Different: %L1 blocks differ:
</source>
        <translation>Distinto: difieren %L1 bloques:
</translation>
    </message>
    <message>
        <source>  and %L1 more
</source>
        <translation>  y %L1 más
</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more from %2, past the image&apos;s end: %3.
</source>
        <translation>El cartucho contiene %1 más desde %2, pasado el final de la imagen: %3.
</translation>
    </message>
    <message>
        <source>The image holds %1 more from %2, past the cartridge&apos;s end: %3.
</source>
        <translation>La imagen contiene %1 más desde %2, pasado el final del cartucho: %3.
</translation>
    </message>
    <message>
        <source>%1 cannot be compared with: %2.</source>
        <translation>No se puede comparar con %1: %2.</translation>
    </message>
</context>
<context>
    <name>VerifyRun</name>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is larger than any cartridge</source>
        <translation>es más grande que cualquier cartucho</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvik Cart Manager: backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images and saves onto rewritable ones, from a window. It finds the reader by itself once it is plugged in.</source>
        <translation>Orvik Cart Manager: copia cartuchos de NEO GEO Pocket en el lector de cartuchos USB Orvik, verificados con listas de imágenes conocidas, y escribe imágenes y partidas en los cartuchos regrabables, desde una ventana. Encuentra el lector por sí mismo en cuanto se conecta.</translation>
    </message>
</context>
<context>
    <name>orvik::manager</name>
    <message>
        <source>&quot;%1&quot; of the %2 list</source>
        <translation>«%1» de la lista %2</translation>
    </message>
    <message>
        <source> The cartridge is unchanged.</source>
        <translation> El cartucho no ha cambiado.</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </source>
        <translation>%1, CRC-32 %2, MD5 %3, SHA-1 %4, SHA-256 %5. </translation>
    </message>
    <message>
        <source>Verified: the image is %1.</source>
        <translation>Verificada: la imagen es %1.</translation>
    </message>
    <message>
        <source>Not verified: the image is %1, which its list knows as a bad dump; a second read gave the same bytes.</source>
        <translation>No verificada: la imagen es %1, que su lista conoce como un volcado defectuoso; una segunda lectura dio los mismos bytes.</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Copiado en %1.</translation>
    </message>
    <message>
        <source>The reader could not be had.</source>
        <translation>No se pudo disponer del lector.</translation>
    </message>
    <message>
        <source>No reader found.</source>
        <translation>No se encontró ningún lector.</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>No se pudo leer el cartucho.</translation>
    </message>
    <message>
        <source>A command could not be sent to the reader.</source>
        <translation>No se pudo enviar una orden al lector.</translation>
    </message>
    <message>
        <source>The cartridge has no valid header.</source>
        <translation>El cartucho no tiene una cabecera válida.</translation>
    </message>
    <message>
        <source>%1 was kept.</source>
        <translation>Se conservó %1.</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup.</source>
        <translation>Apareció un archivo con ese nombre durante la copia.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1.</source>
        <translation>Solo se reemplaza un archivo o un enlace, y %1.</translation>
    </message>
    <message>
        <source>DUMP.ROM is shorter than the cartridge.</source>
        <translation>DUMP.ROM es más corto que el cartucho.</translation>
    </message>
    <message>
        <source>Two reads of the cartridge differ.</source>
        <translation>Dos lecturas del cartucho difieren.</translation>
    </message>
    <message>
        <source>Backup stopped.</source>
        <translation>Copia detenida.</translation>
    </message>
    <message>
        <source>Stopped as asked.</source>
        <translation>Detenida como se pidió.</translation>
    </message>
    <message>
        <source>The size chosen is %1, but the cartridge tells %2; reading %1.</source>
        <translation>El tamaño elegido es %1, pero el cartucho indica %2; se leen %1.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, but the %2 is not: it is not that image.</source>
        <translation>El CRC-32 es el de %1, pero el %2 no: no es esa imagen.</translation>
    </message>
    <message>
        <source>The CRC-32 is that of %1, whose list gives no other hash; a CRC-32 alone cannot verify an image.</source>
        <translation>El CRC-32 es el de %1, cuya lista no da ningún otro hash; un CRC-32 solo no puede verificar una imagen.</translation>
    </message>
    <message>
        <source>from its flash chips</source>
        <translation>según sus chips flash</translation>
    </message>
    <message>
        <source>from the catalogue</source>
        <translation>según el catálogo</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>como se eligió</translation>
    </message>
    <message>
        <source>from the image compared with</source>
        <translation>según la imagen comparada</translation>
    </message>
    <message>
        <source>verified: the image is &quot;%1&quot; of the %2 list</source>
        <translation>verificada: la imagen es «%1» de la lista %2</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge %3?</source>
        <translation>¿%1 %2 en el cartucho %3?</translation>
    </message>
    <message>
        <source>The cartridge already holds these bytes: nothing will be erased or written.</source>
        <translation>El cartucho ya contiene estos bytes: no se borrará ni se escribirá nada.</translation>
    </message>
    <message>
        <source>1 block will be erased and %1 written.</source>
        <translation>Se borrará 1 bloque y se escribirá un total de %1.</translation>
    </message>
    <message>
        <source>%L1 blocks will be erased and %2 written.</source>
        <translation>Se borrarán %L1 bloques y se escribirá un total de %2.</translation>
    </message>
    <message>
        <source>What the cartridge holds now has been saved in %1, from which it can be put back.</source>
        <translation>Lo que contiene ahora el cartucho se ha copiado en %1, desde donde se puede restaurar.</translation>
    </message>
    <message>
        <source>The image&apos;s system block (the last block of a chip) differs from the cartridge&apos;s. The console checks that block every time it starts, so a wrong one can leave the cartridge unable to start: it is left as it is unless you tick the box below. The figures above do not count it.</source>
        <translation>El bloque de sistema de la imagen (el último bloque de un chip) difiere del del cartucho. La consola comprueba ese bloque cada vez que arranca, así que uno incorrecto puede impedir que el cartucho arranque: se deja como está salvo que marque la casilla de abajo. Las cifras de arriba no lo cuentan.</translation>
    </message>
    <message>
        <source>Asking the reader</source>
        <translation>Preguntando al lector</translation>
    </message>
    <message>
        <source>Reading the cartridge</source>
        <translation>Leyendo el cartucho</translation>
    </message>
    <message>
        <source>Reading it again to compare</source>
        <translation>Leyendo otra vez para comparar</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Borrando</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escribiendo</translation>
    </message>
    <message>
        <source>about %L1 s left</source>
        <translation>faltan unos %L1 s</translation>
    </message>
    <message>
        <source>about %L1 min left</source>
        <translation>faltan unos %L1 min</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 bytes</translation>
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
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message>
        <source>%L1 records</source>
        <translation>%L1 registros</translation>
    </message>
    <message>
        <source>Save backed up to %1.</source>
        <translation>Partida copiada en %1.</translation>
    </message>
    <message>
        <source>%1 of the save of %2, in Mednafen&apos;s layout.</source>
        <translation>%1 de la partida de %2, en formato de Mednafen.</translation>
    </message>
    <message>
        <source>The cartridge holds no save.</source>
        <translation>El cartucho no contiene ninguna partida.</translation>
    </message>
    <message>
        <source>No flash chip answered: it is a mask ROM or its chip is unknown.</source>
        <translation>Ningún chip flash respondió: es una ROM de máscara o su chip es desconocido.</translation>
    </message>
    <message>
        <source>The clean image does not fit this cartridge.</source>
        <translation>La imagen limpia no encaja en este cartucho.</translation>
    </message>
    <message>
        <source>No save file can hold this save.</source>
        <translation>Ningún archivo de partida puede contener esta partida.</translation>
    </message>
    <message>
        <source>No save file Mednafen loads can hold it: %1.</source>
        <translation>Ningún archivo de partida que cargue Mednafen puede contenerla: %1.</translation>
    </message>
    <message>
        <source>It is the clean image itself, which the save file would have been written over.</source>
        <translation>Es la propia imagen limpia, que el archivo de partida habría sobrescrito.</translation>
    </message>
    <message>
        <source>Save backup stopped.</source>
        <translation>Copia de la partida detenida.</translation>
    </message>
    <message>
        <source>Stopped as asked; nothing was written.</source>
        <translation>Detenida como se pidió; no se escribió nada.</translation>
    </message>
    <message>
        <source> Nothing was sent to the cartridge.</source>
        <translation> No se envió nada al cartucho.</translation>
    </message>
    <message>
        <source>Save restored and verified.</source>
        <translation>Partida restaurada y verificada.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <translation>%1 no es un archivo de partida.</translation>
    </message>
    <message>
        <source>%1 does not fit the cartridge.</source>
        <translation>%1 no encaja en el cartucho.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> No se cambió nada.</translation>
    </message>
    <message>
        <source>the save</source>
        <translation>la partida</translation>
    </message>
    <message>
        <source>Restore save…</source>
        <translation>«Restaurar la partida…»</translation>
    </message>
    <message>
        <source>chip %1 block %2 (%3)</source>
        <translation>chip %1 bloque %2 (%3)</translation>
    </message>
    <message>
        <source>%1: 1 byte differs, at %2</source>
        <translation>%1: difiere 1 byte, en %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes differ, first at %3</source>
        <translation>%1: difieren %2 bytes, el primero en %3</translation>
    </message>
    <message>
        <source>all 0xFF, as an erased flash chip holds</source>
        <translation>todo 0xFF, como contiene un chip flash borrado</translation>
    </message>
    <message>
        <source>all 0x00</source>
        <translation>todo 0x00</translation>
    </message>
    <message>
        <source>data</source>
        <translation>datos</translation>
    </message>
    <message>
        <source>%1 cannot be compared with.</source>
        <translation>No se puede comparar con %1.</translation>
    </message>
    <message>
        <source>The cartridge could not be read whole.</source>
        <translation>No se pudo leer el cartucho entero.</translation>
    </message>
    <message>
        <source>The cartridge holds %1, byte for byte.</source>
        <translation>El cartucho contiene %1, byte a byte.</translation>
    </message>
    <message>
        <source>%1, CRC-32 %2, SHA-1 %3. The cartridge is unchanged.</source>
        <translation>%1, CRC-32 %2, SHA-1 %3. El cartucho no ha cambiado.</translation>
    </message>
    <message>
        <source>The first %1 are the same, but the sizes differ.</source>
        <translation>Los primeros %1 son iguales, pero los tamaños difieren.</translation>
    </message>
    <message>
        <source>1 block differs:</source>
        <translation>Difiere 1 bloque:</translation>
    </message>
    <message>
        <source>%1 blocks differ:</source>
        <translation>Difieren %1 bloques:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>The cartridge holds %1 more past the image&apos;s end: %2.</source>
        <translation>El cartucho contiene %1 más pasado el final de la imagen: %2.</translation>
    </message>
    <message>
        <source>The image holds %1 more past the cartridge&apos;s end: %2.</source>
        <translation>La imagen contiene %1 más pasado el final del cartucho: %2.</translation>
    </message>
    <message>
        <source>The cartridge is unchanged.</source>
        <translation>El cartucho no ha cambiado.</translation>
    </message>
    <message>
        <source>The cartridge does not hold %1.</source>
        <translation>El cartucho no contiene %1.</translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Escrita y verificada.</translation>
    </message>
    <message>
        <source>Not written: you chose Cancel.</source>
        <translation>No se escribió: eligió Cancelar.</translation>
    </message>
    <message>
        <source>Writing stopped.</source>
        <translation>Escritura detenida.</translation>
    </message>
    <message>
        <source>Stopped before anything was written.</source>
        <translation>Detenido antes de escribir nada.</translation>
    </message>
    <message>
        <source>Writing failed.</source>
        <translation>La escritura falló.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>start again and the backup takes another name</source>
        <translation>vuelva a empezar y la copia tomará otro nombre</translation>
    </message>
    <message>
        <source>%1 with %2, and tick Also write the system block.</source>
        <translation>%1 con %2, y marque «Escribir también el bloque de sistema».</translation>
    </message>
    <message>
        <source>%1 with %2.</source>
        <translation>%1 con %2.</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>Write image…</source>
        <translation>«Escribir imagen…»</translation>
    </message>
    <message>
        <source>What the cartridge held before is in %1.</source>
        <translation>Lo que contenía antes el cartucho está en %1.</translation>
    </message>
    <message>
        <source> The system said: %1.</source>
        <translation> El sistema dijo: %1.</translation>
    </message>
    <message>
        <source> Nothing was written. The cartridge is unchanged.</source>
        <translation> No se escribió nada. El cartucho no ha cambiado.</translation>
    </message>
    <message>
        <source>On no list of known images, as a played cartridge&apos;s saves make its image its own; a second read gave the same bytes.</source>
        <translation>En ninguna lista de imágenes conocidas, pues las partidas de un cartucho jugado hacen su imagen única; una segunda lectura dio los mismos bytes.</translation>
    </message>
    <message>
        <source>Another program may be using it: back up again once it is done.</source>
        <translation>Puede que otro programa lo esté usando: vuelva a copiar cuando termine.</translation>
    </message>
    <message>
        <source>Plug the reader in: the window finds it by itself. (No removable drive has a volume label and an O-DRIVER.DMP that begin with NGP or GEN.)</source>
        <translation>Conecte el lector: la ventana lo encuentra por sí misma. (Ninguna unidad extraíble tiene una etiqueta de volumen y un O-DRIVER.DMP que empiecen por NGP o GEN.)</translation>
    </message>
    <message>
        <source>DUMP.ROM could not be read</source>
        <translation>no se pudo leer DUMP.ROM</translation>
    </message>
    <message>
        <source>Reading DUMP.ROM failed at offset %1</source>
        <translation>la lectura de DUMP.ROM falló en la posición %1</translation>
    </message>
    <message>
        <source>The reader was unplugged.</source>
        <translation>Se desconectó el lector.</translation>
    </message>
    <message>
        <source>Plug it back in and back up again.</source>
        <translation>Vuelva a conectarlo y copie de nuevo.</translation>
    </message>
    <message>
        <source>Check that it sits firmly in the reader, then back up again.</source>
        <translation>Compruebe que está bien encajado en el lector y vuelva a copiar.</translation>
    </message>
    <message>
        <source>Check that the reader is plugged in and that its drive can be written, then back up again.</source>
        <translation>Compruebe que el lector está conectado y que se puede escribir en su unidad, y vuelva a copiar.</translation>
    </message>
    <message>
        <source>The slot is empty, or the cartridge is blank or not seated: push it in firmly and press Detect.</source>
        <translation>La ranura está vacía, o el cartucho está virgen o mal insertado: empújelo con firmeza y pulse «Detectar».</translation>
    </message>
    <message>
        <source>Not backed up: the cartridge&apos;s size is unknown.</source>
        <translation>No se copió: el tamaño del cartucho es desconocido.</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so only you can tell its size: back up again and choose it.</source>
        <translation>Ningún chip flash respondió y el catálogo no incluye este juego, así que solo usted puede decir su tamaño: vuelva a copiar y elíjalo.</translation>
    </message>
    <message>
        <source>A file of that name appeared during the backup: back up again under another name.</source>
        <translation>Apareció un archivo con ese nombre durante la copia: vuelva a copiar con otro nombre.</translation>
    </message>
    <message>
        <source>Back up again into another folder.</source>
        <translation>Vuelva a copiar en otra carpeta.</translation>
    </message>
    <message>
        <source>Only a file or a link is replaced, and %1: back up under another name.</source>
        <translation>Solo se reemplaza un archivo o un enlace, y %1: copie con otro nombre.</translation>
    </message>
    <message>
        <source>It is a list of known images the backup reads: back up under another name.</source>
        <translation>Es una lista de imágenes conocidas que lee la copia: copie con otro nombre.</translation>
    </message>
    <message>
        <source>It ends at %1, before the cartridge&apos;s %2 end: the reader serves less than the cartridge holds.</source>
        <translation>Termina en %1, antes del final del cartucho en %2: el lector sirve menos de lo que contiene el cartucho.</translation>
    </message>
    <message>
        <source>They differ first at offset %1, so the image cannot be trusted. Clean the cartridge&apos;s contacts and back up again.</source>
        <translation>Difieren por primera vez en la posición %1, así que no se puede confiar en la imagen. Limpie los contactos del cartucho y vuelva a copiar.</translation>
    </message>
    <message>
        <source>no list of known images has it; two reads agree</source>
        <translation>ninguna lista de imágenes conocidas la tiene; dos lecturas coinciden</translation>
    </message>
    <message>
        <source>none answered (a mask ROM, or a chip not known)</source>
        <translation>ninguno respondió (una ROM de máscara, o un chip desconocido)</translation>
    </message>
    <message>
        <source>%1 %2 onto the blank cartridge?</source>
        <translation>¿%1 %2 en el cartucho virgen?</translation>
    </message>
    <message>
        <source>%1 %2 onto the cartridge, whose header could not be read?</source>
        <translation>¿%1 %2 en el cartucho, cuya cabecera no se pudo leer?</translation>
    </message>
    <message>
        <source>Nothing will be erased, and %1 written.</source>
        <translation>No se borrará nada y se escribirá un total de %1.</translation>
    </message>
    <message>
        <source> (the report&apos;s fixed words for any flash chip; this cartridge&apos;s size is in the Cartridge panel)</source>
        <translation> (las palabras fijas del informe para cualquier chip flash; el tamaño de este cartucho está en el panel «Cartucho»)</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%L1 already as the save</source>
        <translation>%L1 ya como la partida</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge, which held it already.</source>
        <translation>%1 (%2) está en el cartucho, que ya lo contenía.</translation>
    </message>
    <message>
        <source>%1 (%2) is on the cartridge. Blocks: %3; %4 programmed.</source>
        <translation>%1 (%2) está en el cartucho. Bloques: %3; %4 programados.</translation>
    </message>
    <message>
        <source>The blocks as they were before are in %1.</source>
        <translation>Los bloques tal como estaban antes están en %1.</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>Not written: the reader was unplugged while the question was open.</source>
        <translation>No se escribió: se desconectó el lector mientras la pregunta estaba abierta.</translation>
    </message>
    <message>
        <source>Not written: the cartridge was taken out or changed while the question was open.</source>
        <translation>No se escribió: se sacó o se cambió el cartucho mientras la pregunta estaba abierta.</translation>
    </message>
    <message>
        <source>The reader was unplugged during the writing.</source>
        <translation>Se desconectó el lector durante la escritura.</translation>
    </message>
    <message>
        <source>The reader was unplugged; nothing was written.</source>
        <translation>Se desconectó el lector; no se escribió nada.</translation>
    </message>
    <message>
        <source>The reader stopped answering during the writing.</source>
        <translation>El lector dejó de responder durante la escritura.</translation>
    </message>
    <message>
        <source>The reader stopped answering; nothing was written.</source>
        <translation>El lector dejó de responder; no se escribió nada.</translation>
    </message>
    <message>
        <source>The cartridge is unchanged. Plug the reader back in and start again.</source>
        <translation>El cartucho no ha cambiado. Vuelva a conectar el lector y empiece de nuevo.</translation>
    </message>
    <message>
        <source>The cartridge in the reader is not the one that was backed up, so nothing was written to it. Put the cartridge to write in the reader and start again.</source>
        <translation>El cartucho del lector no es el que se copió, así que no se escribió nada en él. Ponga en el lector el cartucho que quiere escribir y empiece de nuevo.</translation>
    </message>
    <message>
        <source>Plug the reader back in</source>
        <translation>Vuelva a conectar el lector</translation>
    </message>
    <message>
        <source>Unplug the reader and plug it back in</source>
        <translation>Desconecte el lector y vuelva a conectarlo</translation>
    </message>
    <message>
        <source>, then put the cartridge back as below or write again.</source>
        <translation> y después restaure el cartucho como se indica abajo o vuelva a escribir.</translation>
    </message>
    <message>
        <source>, then start again; the cartridge is unchanged.</source>
        <translation> y empiece de nuevo; el cartucho no ha cambiado.</translation>
    </message>
    <message>
        <source>%L1 erased and programmed</source>
        <translation>%L1 borrados y programados</translation>
    </message>
    <message>
        <source>%L1 programmed without an erase</source>
        <translation>%L1 programados sin borrar</translation>
    </message>
    <message>
        <source>The backup made before the question was removed again, as nothing was written.</source>
        <translation>La copia hecha antes de la pregunta se eliminó de nuevo, ya que no se escribió nada.</translation>
    </message>
    <message>
        <source>%L1 already as the image</source>
        <translation>%L1 ya como la imagen</translation>
    </message>
    <message>
        <source>%1 is on the cartridge, which held it already.</source>
        <translation>%1 está en el cartucho, que ya lo contenía.</translation>
    </message>
    <message>
        <source>%1 is on the cartridge. Blocks: %2; %3 programmed.</source>
        <translation>%1 está en el cartucho. Bloques: %2; %3 programados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program: %2.

Written onto the cartridge, it will not start on the console. Write it all the same?</source>
        <translation>%1 no parece un programa de NEO GEO Pocket: %2.

Escrito en el cartucho, no arrancará en la consola. ¿Escribirlo de todos modos?</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>Escribir imagen</translation>
    </message>
    <message>
        <source>Write &amp;anyway</source>
        <translation>Escribir de &amp;todos modos</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image: written as one, it would overwrite the game&apos;s first block.

Restore it onto the cartridge as a save instead?</source>
        <translation>%1 es un archivo de partida, no una imagen: escrito como imagen, sobrescribiría el primer bloque del juego.

¿Restaurarlo mejor en el cartucho como partida?</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>&amp;Restaurar la partida…</translation>
    </message>
    <message>
        <source>Save to Mednafen</source>
        <translation>Guardar para Mednafen</translation>
    </message>
    <message>
        <source>Mednafen already keeps a save for %1 in %2. Replace it with the cartridge&apos;s?</source>
        <translation>Mednafen ya guarda una partida de %1 en %2. ¿Reemplazarla por la del cartucho?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>The cartridge holds another game.</source>
        <translation>El cartucho contiene otro juego.</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version.</source>
        <translation>Su cabecera no es la de la imagen a la que pertenece la partida: otro juego u otra versión.</translation>
    </message>
    <message>
        <source>Its header is not that of the image the save is for: another game or version. Nothing was changed.</source>
        <translation>Su cabecera no es la de la imagen a la que pertenece la partida: otro juego u otra versión. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 changed: writing the blocks that differ.</source>
        <translation>%1 ha cambiado: se escriben los bloques que difieren.</translation>
    </message>
    <message>
        <source>Watching %1: each new build is written once it has stayed the same for a moment. Cancel ends the watch.</source>
        <translation>Vigilando %1: cada nueva compilación se escribe cuando ha permanecido igual un momento. «Cancelar» termina la vigilancia.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is larger than any cartridge</source>
        <translation>%1 es mayor que cualquier cartucho</translation>
    </message>
    <message>
        <source>%1 is now a save file, not an image</source>
        <translation>%1 es ahora un archivo de partida, no una imagen</translation>
    </message>
    <message>
        <source>%1 does not look like a NEO GEO Pocket program yet: %2</source>
        <translation>%1 aún no parece un programa de NEO GEO Pocket: %2</translation>
    </message>
    <message>
        <source>%1; waiting for it to change.</source>
        <translation>%1; esperando a que cambie.</translation>
    </message>
    <message>
        <source>%1 %2 written again and verified. Blocks: %L3 erased and programmed, %L4 programmed alone, %L5 already as the image; %L6 bytes programmed.</source>
        <translation>%1 %2 reescrito y verificado. Bloques: %L3 borrados y programados, %L4 solo programados, %L5 ya como la imagen; %L6 bytes programados.</translation>
    </message>
    <message>
        <source>1 new build was written</source>
        <translation>se escribió 1 compilación nueva</translation>
    </message>
    <message>
        <source>%L1 new builds were written</source>
        <translation>se escribieron %L1 compilaciones nuevas</translation>
    </message>
    <message>
        <source>What the cartridge held before the watch is in %1.</source>
        <translation>Lo que contenía el cartucho antes de la vigilancia está en %1.</translation>
    </message>
    <message>
        <source>Watch ended; the cartridge holds the last build, written and verified.</source>
        <translation>Vigilancia terminada; el cartucho contiene la última compilación, escrita y verificada.</translation>
    </message>
    <message>
        <source>%1 after the first write.</source>
        <translation>%1 después de la primera escritura.</translation>
    </message>
    <message>
        <source>The watch ended: %1 after the first write, and then this one did not end written.</source>
        <translation>La vigilancia terminó: %1 después de la primera escritura, y luego esta no terminó de escribirse.</translation>
    </message>
</context>
<context>
    <name>orvik::manager::CartridgePanel</name>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Japanese title:</source>
        <translation>Título japonés:</translation>
    </message>
    <message>
        <source>Game number:</source>
        <translation>Número de juego:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Flash chips:</source>
        <translation>Chips flash:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verificación:</translation>
    </message>
    <message>
        <source>No cartridge information: no reader with the NGP or GEN label.</source>
        <translation>No hay información del cartucho: ningún lector con la etiqueta NGP o GEN.</translation>
    </message>
    <message>
        <source>The cartridge could not be read.</source>
        <translation>No se pudo leer el cartucho.</translation>
    </message>
    <message>
        <source>chip 0: %1</source>
        <translation>chip 0: %1</translation>
    </message>
    <message>
        <source>Blank cartridge, or the slot is empty.</source>
        <translation>Cartucho virgen, o la ranura está vacía.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header could not be read: is it seated well?</source>
        <translation>No se pudo leer la cabecera del cartucho: ¿está bien insertado?</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, chip 1: %1</source>
        <translation>, chip 1: %1</translation>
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
        <translation>Cartucho virgen.</translation>
    </message>
    <message>
        <source>unknown: no flash chip answered and the catalogue does not list the game</source>
        <translation>desconocido: ningún chip flash respondió y el catálogo no incluye el juego</translation>
    </message>
    <message>
        <source>%1, from its flash chip</source>
        <translation>%1, según su chip flash</translation>
    </message>
    <message>
        <source>%1, from the catalogue (its first flash chip holds %2)</source>
        <translation>%1, según el catálogo (su primer chip flash contiene %2)</translation>
    </message>
    <message>
        <source>%1 or more: a second flash chip is looked for when it is backed up</source>
        <translation>%1 o más: al copiarlo se busca un segundo chip flash</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ChangeQuestion</name>
    <message>
        <source>Also write the &amp;system block</source>
        <translation>Escribir también el bloque de &amp;sistema</translation>
    </message>
    <message>
        <source>Also write the system block</source>
        <translation>Escribir también el bloque de sistema</translation>
    </message>
    <message>
        <source>&amp;Keep the backup even if nothing is written</source>
        <translation>&amp;Conservar la copia aunque no se escriba nada</translation>
    </message>
    <message>
        <source>Keep the backup even if nothing is written</source>
        <translation>Conservar la copia aunque no se escriba nada</translation>
    </message>
    <message>
        <source>Without it, a backup of a cartridge that ends unchanged is removed again</source>
        <translation>Sin esto, la copia de un cartucho que queda sin cambios se elimina</translation>
    </message>
    <message>
        <source>&amp;Move backup…</source>
        <translation>&amp;Mover la copia…</translation>
    </message>
    <message>
        <source>Put the backup in another folder, or under another name</source>
        <translation>Poner la copia en otra carpeta, o con otro nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move backup</source>
        <translation>Mover la copia</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>Imágenes de NEO GEO Pocket (*.ngc *.ngp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The backup stays where it is.</source>
        <translation>La copia se queda donde está.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Write &amp;again whenever the file changes</source>
        <translation>Volver a escribir cada vez que cambie el arc&amp;hivo</translation>
    </message>
    <message>
        <source>Write again whenever the file changes</source>
        <translation>Volver a escribir cada vez que cambie el archivo</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DiagnosisDialog</name>
    <message>
        <source>Reader diagnostics</source>
        <translation>Diagnóstico del lector</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>With a bug report, send this whole report: save it to a file, or copy it.</source>
        <translation>Con un informe de error, envíe todo este informe: guárdelo en un archivo o cópielo.</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>No se pudo escribir el informe en %1: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::DropOverlay</name>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
</context>
<context>
    <name>orvik::manager::KnownListsDialog</name>
    <message>
        <source>List of known images</source>
        <translation>Lista de imágenes conocidas</translation>
    </message>
    <message>
        <source>A list of known images cannot be used: %1

Remove it or choose another in File &gt; Lists of known images….</source>
        <translation>No se puede usar una lista de imágenes conocidas: %1

Quítela o elija otra en Archivo &gt; Listas de imágenes conocidas….</translation>
    </message>
    <message>
        <source>Lists of known images</source>
        <translation>Listas de imágenes conocidas</translation>
    </message>
    <message>
        <source>Backups are verified and named with these lists first, in this order, then with the built-in list. A list may be a Logiqx XML or ClrMamePro DAT (as No-Intro publishes them), a MAME software list, a zip holding one, or the tool&apos;s own tab-separated format.</source>
        <translation>Las copias se verifican y se nombran primero con estas listas, en este orden, y luego con la lista incorporada. Una lista puede ser un XML de Logiqx o un DAT de ClrMamePro (como los publica No-Intro), una lista de software de MAME, un zip que contenga uno, o el formato separado por tabuladores propio de la herramienta.</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add a list of known images</source>
        <translation>Añadir una lista de imágenes conocidas</translation>
    </message>
    <message>
        <source>Lists of known images (*.dat *.xml *.zip *.tsv);;All files (*)</source>
        <translation>Listas de imágenes conocidas (*.dat *.xml *.zip *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as a list of known images: %2</source>
        <translation>%1 no se puede usar como lista de imágenes conocidas: %2</translation>
    </message>
</context>
<context>
    <name>orvik::manager::LogView</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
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
        <translation>Ninguna lista de imágenes conocidas tiene esta imagen: se lee el cartucho otra vez para comparar.</translation>
    </message>
    <message>
        <source>Reading it again to compare.</source>
        <translation>Leyendo otra vez para comparar.</translation>
    </message>
    <message>
        <source>Writing the blocks that differ, each read back and compared.</source>
        <translation>Escribiendo los bloques que difieren, cada uno releído y comparado.</translation>
    </message>
    <message>
        <source>Orvik Cart Manager</source>
        <translation>Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;Back up cartridge…</source>
        <translation>&amp;Copiar el cartucho…</translation>
    </message>
    <message>
        <source>Copy the whole cartridge to an image file, verified</source>
        <translation>Copiar todo el cartucho a un archivo de imagen, verificado</translation>
    </message>
    <message>
        <source>&amp;Write image…</source>
        <translation>&amp;Escribir imagen…</translation>
    </message>
    <message>
        <source>Write an image file onto the rewritable cartridge, backed up first and verified</source>
        <translation>Escribir un archivo de imagen en el cartucho regrabable, con una copia antes y verificado</translation>
    </message>
    <message>
        <source>Back up &amp;save…</source>
        <translation>Copiar la &amp;partida…</translation>
    </message>
    <message>
        <source>Copy the save the cartridge holds to a save file, as emulators keep them</source>
        <translation>Copiar la partida que contiene el cartucho a un archivo de partida, como las guardan los emuladores</translation>
    </message>
    <message>
        <source>Back up save, compared with a &amp;clean image…</source>
        <translation>Copiar la partida comparando con una imagen &amp;limpia…</translation>
    </message>
    <message>
        <source>Copy only what differs from an image of the same game without a save: an earlier backup, or any image on the list of known images</source>
        <translation>Copiar solo lo que difiere de una imagen del mismo juego sin partida: una copia anterior, o cualquier imagen de la lista de imágenes conocidas</translation>
    </message>
    <message>
        <source>&amp;Restore save…</source>
        <translation>&amp;Restaurar la partida…</translation>
    </message>
    <message>
        <source>Write a save file onto the cartridge, the blocks it touches backed up first</source>
        <translation>Escribir un archivo de partida en el cartucho, con una copia antes de los bloques que toca</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Detectar</translation>
    </message>
    <message>
        <source>Ask the reader and the cartridge again</source>
        <translation>Preguntar otra vez al lector y al cartucho</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About Orvik Cart Manager</source>
        <translation>&amp;Acerca de Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Reader &amp;diagnostics…</source>
        <translation>&amp;Diagnóstico del lector…</translation>
    </message>
    <message>
        <source>Check the reader with commands that change nothing, for a bug report</source>
        <translation>Revisar el lector con órdenes que no cambian nada, para un informe de error</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Back up cartridge</source>
        <translation>Copiar el cartucho</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp);;All files (*)</source>
        <translation>Imágenes de NEO GEO Pocket (*.ngc *.ngp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge to %1</source>
        <translation>Copiando el cartucho en %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Cartridge size</source>
        <translation>Tamaño del cartucho</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game, so its size is unknown.
Choose the cartridge&apos;s size to back it up:</source>
        <translation>Ningún chip flash respondió y el catálogo no incluye este juego, así que se desconoce su tamaño.
Elija el tamaño del cartucho para copiarlo:</translation>
    </message>
    <message>
        <source>Write image</source>
        <translation>Escribir imagen</translation>
    </message>
    <message>
        <source>NEO GEO Pocket images (*.ngc *.ngp *.npc *.bin);;All files (*)</source>
        <translation>Imágenes de NEO GEO Pocket (*.ngc *.ngp *.npc *.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>Writing %1 onto the cartridge</source>
        <translation>Escribiendo %1 en el cartucho</translation>
    </message>
    <message>
        <source>Reading the cartridge for the backup.</source>
        <translation>Leyendo el cartucho para la copia.</translation>
    </message>
    <message>
        <source>Comparing the written range with the image.</source>
        <translation>Comparando el rango escrito con la imagen.</translation>
    </message>
    <message>
        <source>Clean image</source>
        <translation>Imagen limpia</translation>
    </message>
    <message>
        <source>Back up save</source>
        <translation>Copiar la partida</translation>
    </message>
    <message>
        <source>Save files (*.ngf);;All files (*)</source>
        <translation>Archivos de partida (*.ngf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Backing up the cartridge&apos;s save to %1</source>
        <translation>Copiando la partida del cartucho en %1</translation>
    </message>
    <message>
        <source>Restore save</source>
        <translation>Restaurar la partida</translation>
    </message>
    <message>
        <source>Save files (*.ngf *.flash);;All files (*)</source>
        <translation>Archivos de partida (*.ngf *.flash);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restoring %1 onto the cartridge</source>
        <translation>Restaurando %1 en el cartucho</translation>
    </message>
    <message>
        <source>Reading the blocks the save touches for the backup.</source>
        <translation>Leyendo para la copia los bloques que toca la partida.</translation>
    </message>
    <message>
        <source>Comparing the written blocks with the save.</source>
        <translation>Comparando los bloques escritos con la partida.</translation>
    </message>
    <message>
        <source>Backed up. Waiting for your answer…</source>
        <translation>Copia hecha. Esperando su respuesta…</translation>
    </message>
    <message>
        <source>About Orvik Cart Manager</source>
        <translation>Acerca de Orvik Cart Manager</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Backs up NEO GEO Pocket cartridges in the Orvik USB cartridge reader, verified against lists of known images, and writes images onto rewritable ones: what orvik-cart does, from a window.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvik Cart Manager %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Copia los cartuchos de NEO GEO Pocket del lector de cartuchos USB Orvik, verificados con listas de imágenes conocidas, y escribe imágenes en los regrabables: lo que hace orvik-cart, desde una ventana.&lt;/p&gt;&lt;p&gt;Copyright (C) 2026 The Orvik Cart Driver developers. Software libre bajo la Licencia Pública General de GNU (GNU General Public License), versión 3 o posterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The reader is gone.</source>
        <translation>El lector ya no está.</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>Otro programa está usando el lector; esperando a que termine…</translation>
    </message>
    <message>
        <source>Stopping the run before the window closes…</source>
        <translation>Deteniendo la ejecución antes de cerrar la ventana…</translation>
    </message>
    <message>
        <source>Co&amp;mpare with image…</source>
        <translation>Co&amp;mparar con una imagen…</translation>
    </message>
    <message>
        <source>Read the whole cartridge and compare it with an image file, block by block</source>
        <translation>Leer todo el cartucho y compararlo bloque a bloque con un archivo de imagen</translation>
    </message>
    <message>
        <source>Save re&amp;port…</source>
        <translation>&amp;Guardar informe…</translation>
    </message>
    <message>
        <source>Save a dump report of the last backup: the reader, the cartridge, the image&apos;s hashes, its verification and the reads&apos; time</source>
        <translation>Guardar un informe de volcado de la última copia: el lector, el cartucho, los hashes de la imagen, su verificación y el tiempo de las lecturas</translation>
    </message>
    <message>
        <source>&amp;Lists of known images…</source>
        <translation>Lis&amp;tas de imágenes conocidas…</translation>
    </message>
    <message>
        <source>Choose the DATs and other lists backups are verified and named with</source>
        <translation>Elegir los DAT y otras listas con los que se verifican y se nombran las copias</translation>
    </message>
    <message>
        <source>Compare with image</source>
        <translation>Comparar con una imagen</translation>
    </message>
    <message>
        <source>Comparing the cartridge with %1</source>
        <translation>Comparando el cartucho con %1</translation>
    </message>
    <message>
        <source>No list of known images has this cartridge&apos;s image: reading it again before comparing.</source>
        <translation>Ninguna lista de imágenes conocidas tiene la imagen de este cartucho: se lee otra vez antes de comparar.</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Report saved to %1.</source>
        <translation>Informe guardado en %1.</translation>
    </message>
    <message>
        <source>Checking the reader for a bug report</source>
        <translation>Revisando el lector para un informe de error</translation>
    </message>
    <message>
        <source>The report is in its own window: save it or copy it for a bug report.</source>
        <translation>El informe está en su propia ventana: guárdelo o cópielo para un informe de error.</translation>
    </message>
    <message>
        <source>No flash chip answered and the catalogue does not list this game: asking for its size.</source>
        <translation>Ningún chip flash respondió y el catálogo no incluye este juego: se pregunta su tamaño.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s size is unknown: choose it to go on…</source>
        <translation>El tamaño del cartucho es desconocido: elíjalo para continuar…</translation>
    </message>
    <message>
        <source>A write</source>
        <translation>Una escritura</translation>
    </message>
    <message>
        <source>A save restore</source>
        <translation>Una restauración de partida</translation>
    </message>
    <message>
        <source>There is no backup to move.</source>
        <translation>No hay ninguna copia que mover.</translation>
    </message>
    <message>
        <source>%1 exists: a backup never replaces a file. Choose another name.</source>
        <translation>%1 existe: una copia nunca reemplaza un archivo. Elija otro nombre.</translation>
    </message>
    <message>
        <source>It could not be moved to %1: %2.</source>
        <translation>No se pudo mover a %1: %2.</translation>
    </message>
    <message>
        <source>Only a file can be dropped here: an image to write onto the cartridge.</source>
        <translation>Aquí solo se puede soltar un archivo: una imagen que escribir en el cartucho.</translation>
    </message>
    <message>
        <source>Drop one image file at a time.</source>
        <translation>Suelte un solo archivo de imagen cada vez.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be written.</source>
        <translation>Solo se puede escribir un archivo de este ordenador.</translation>
    </message>
    <message>
        <source>%1 is a folder: drop an image file.</source>
        <translation>%1 es una carpeta: suelte un archivo de imagen.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 no es un archivo que se pueda leer.</translation>
    </message>
    <message>
        <source>A run is under way: drop the image once it has ended.</source>
        <translation>Hay una operación en curso: suelte la imagen cuando haya terminado.</translation>
    </message>
    <message>
        <source>No reader is ready to write %1 with.</source>
        <translation>Ningún lector está listo para escribir %1.</translation>
    </message>
    <message>
        <source>This cartridge has no flash chip that can be written.</source>
        <translation>Este cartucho no tiene ningún chip flash que se pueda escribir.</translation>
    </message>
    <message>
        <source>Drop to write %1 onto the cartridge.</source>
        <translation>Suelte para escribir %1 en el cartucho.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Waiting for the reader</source>
        <translation>Esperando al lector</translation>
    </message>
    <message>
        <source>Earlier, with another cartridge:</source>
        <translation>Antes, con otro cartucho:</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Detener y cerrar</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and close?</source>
        <translation>%1 está en curso: ¿detenerla y cerrar?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first. The window then shows which blocks were written and how to put the cartridge back, and closes.</source>
        <translation>Primero se termina y se comprueba el bloque que se está escribiendo. Después la ventana muestra qué bloques se escribieron y cómo restaurar el cartucho, y se cierra.</translation>
    </message>
    <message>
        <source>&amp;Stop and close</source>
        <translation>&amp;Detener y cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>&amp;Cerrar la ventana</translation>
    </message>
    <message>
        <source>Stop and end the session</source>
        <translation>Detener y terminar la sesión</translation>
    </message>
    <message>
        <source>%1 is in progress: stop it and let the session end?</source>
        <translation>%1 está en curso: ¿detenerla y dejar que termine la sesión?</translation>
    </message>
    <message>
        <source>The block being written is finished and checked first; what the run left is kept in %1.</source>
        <translation>Primero se termina y se comprueba el bloque que se está escribiendo; lo que dejó la operación se guarda en %1.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>the session ended</source>
        <translation>el fin de la sesión</translation>
    </message>
    <message>
        <source>Stopping the run: %1…</source>
        <translation>Deteniendo la operación: %1…</translation>
    </message>
    <message>
        <source>%1: %2 during a run. %3
%4
</source>
        <translation>%1: %2 durante una operación. %3
%4
</translation>
    </message>
    <message>
        <source>Save &amp;to Mednafen…</source>
        <translation>G&amp;uardar para Mednafen…</translation>
    </message>
    <message>
        <source>Copy the cartridge&apos;s save to where Mednafen looks for the save of its image</source>
        <translation>Copiar la partida del cartucho donde Mednafen busca la partida de su imagen</translation>
    </message>
    <message>
        <source>Restore &amp;from Mednafen…</source>
        <translation>Restaurar desde Med&amp;nafen…</translation>
    </message>
    <message>
        <source>Write the save Mednafen keeps for the cartridge&apos;s image onto the cartridge</source>
        <translation>Escribir en el cartucho la partida que Mednafen guarda para la imagen del cartucho</translation>
    </message>
    <message>
        <source>&amp;Open in Mednafen</source>
        <translation>&amp;Abrir en Mednafen</translation>
    </message>
    <message>
        <source>Start Mednafen on the image last written or backed up</source>
        <translation>Iniciar Mednafen con la última imagen escrita o copiada</translation>
    </message>
    <message>
        <source>Start Mednafen on %1</source>
        <translation>Iniciar Mednafen con %1</translation>
    </message>
    <message>
        <source>Open in Mednafen (in the File menu) starts Mednafen on %1.</source>
        <translation>«Abrir en Mednafen» (en el menú Archivo) inicia Mednafen con %1.</translation>
    </message>
    <message>
        <source>Mednafen started on %1.</source>
        <translation>Mednafen se inició con %1.</translation>
    </message>
    <message>
        <source>Mednafen (%1) could not be started.</source>
        <translation>No se pudo iniciar Mednafen (%1).</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a save file, not an image. Restore save… puts a save onto a cartridge that holds its game.</source>
        <translation>%1 es un archivo de partida, no una imagen. «Restaurar la partida…» pone una partida en un cartucho que contiene su juego.</translation>
    </message>
    <message>
        <source>Waiting for your answer…</source>
        <translation>Esperando su respuesta…</translation>
    </message>
    <message>
        <source>The image Mednafen runs for %1</source>
        <translation>La imagen que Mednafen ejecuta para %1</translation>
    </message>
    <message>
        <source>Nothing was saved to Mednafen.</source>
        <translation>No se guardó nada para Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen&apos;s save folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta de partidas de Mednafen %1.</translation>
    </message>
    <message>
        <source>Mednafen loads it when it runs %1.</source>
        <translation>Mednafen la carga cuando ejecuta %1.</translation>
    </message>
    <message>
        <source>Nothing was restored from Mednafen.</source>
        <translation>No se restauró nada desde Mednafen.</translation>
    </message>
    <message>
        <source>Mednafen keeps no save for %1: %2.</source>
        <translation>Mednafen no guarda ninguna partida de %1: %2.</translation>
    </message>
</context>
<context>
    <name>orvik::manager::MessageDialog</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>orvik::manager::ReaderPanel</name>
    <message>
        <source>Reader</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Looking for a reader…</source>
        <translation>Buscando un lector…</translation>
    </message>
    <message>
        <source>No reader. Waiting for one: plug it in, and it shows here.</source>
        <translation>No hay lector. Esperando uno: conéctelo y aparecerá aquí.</translation>
    </message>
    <message>
        <source>Busy: another program is using the reader. Waiting until it is done…</source>
        <translation>Ocupado: otro programa está usando el lector. Esperando a que termine…</translation>
    </message>
    <message>
        <source>Reader found on drive %1:</source>
        <translation>Lector encontrado en la unidad %1:</translation>
    </message>
    <message>
        <source>not one known (words %1)</source>
        <translation>ninguna conocida (palabras %1)</translation>
    </message>
</context>
<context>
    <name>orvik::manager::RunPanel</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result details</source>
        <translation>Detalles del resultado</translation>
    </message>
    <message>
        <source>Stopping at the next safe point…</source>
        <translation>Deteniendo en el siguiente punto seguro…</translation>
    </message>
    <message>
        <source>Waiting for the reader…</source>
        <translation>Esperando el lector…</translation>
    </message>
    <message>
        <source>Stops the run at its next safe point: once the read or the block being written is done</source>
        <translation>Detiene la operación en su siguiente punto seguro: cuando termine la lectura o el bloque que se está escribiendo</translation>
    </message>
    <message>
        <source>Show in f&amp;older</source>
        <translation>M&amp;ostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Open the folder of the file the run left, in the file manager</source>
        <translation>Abre en el gestor de archivos la carpeta del archivo que dejó la operación</translation>
    </message>
    <message>
        <source>Another program is using the reader; waiting for it to finish…</source>
        <translation>Otro programa está usando el lector; esperando a que termine…</translation>
    </message>
</context>
</TS>
