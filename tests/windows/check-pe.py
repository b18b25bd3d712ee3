#!/usr/bin/python3
"""What Windows reads from the release's PE files, read here with pefile.

  check-pe.py stripped FILE...
      no symbol table and no debug sections
  check-pe.py resources VERSION PRODUCT [--manifest] FILE...
      an icon group with the sizes Windows asks for; version information
      naming PRODUCT and VERSION, with a description and a copyright; with
      --manifest, the application manifest of the tool's programs
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

RT_ICON_GROUP = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
RT_MANIFEST = pefile.RESOURCE_TYPE["RT_MANIFEST"]
ICON_SIZES = {16, 32, 48, 256}
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
COMMON_CONTROLS = ("Microsoft.Windows.Common-Controls", "6.0.0.0")
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"


class Fault(Exception):
    pass


def resources(pe, kind):
    """The data of each resource of the kind, in every language."""
    found = []
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for entry in directory.entries if directory else []:
        if entry.id != kind:
            continue
        for name in entry.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                found.append(pe.get_data(data.OffsetToData, data.Size))
    return found


def icon_sizes(pe):
    groups = resources(pe, RT_ICON_GROUP)
    if not groups:
        raise Fault("no icon")
    reserved, kind, count = struct.unpack_from("<HHH", groups[0])
    if kind != 1:
        raise Fault("the icon group is not one of icons")
    # Each entry: width, height (0 for 256), colours, reserved, planes, bits, bytes, id.
    sizes = {groups[0][6 + 14 * i] or 256 for i in range(count)}
    if not ICON_SIZES <= sizes:
        raise Fault(f"the icon lacks the sizes {sorted(ICON_SIZES - sizes)}")
    return sizes


def version_strings(pe, version, product):
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        raise Fault("no version information")
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF, fixed.FileVersionLS >> 16,
               fixed.FileVersionLS & 0xFFFF]
    wanted = [int(n) for n in version.split(".")]
    if numbers[:len(wanted)] != wanted or any(numbers[len(wanted):]):
        raise Fault(f"file version {'.'.join(map(str, numbers))}, not {version}")
    strings = {}
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    expected = {"ProductName": product, "ProductVersion": version, "FileVersion": version}
    for key, value in expected.items():
        if strings.get(key) != value:
            raise Fault(f"{key} is {strings.get(key)!r}, not {value!r}")
    if not strings.get("FileDescription"):
        raise Fault("no FileDescription")
    if not strings.get("LegalCopyright", "").startswith("Copyright \u00a9 "):
        raise Fault(f"LegalCopyright is {strings.get('LegalCopyright')!r}")
    return strings


def check_manifest(pe):
    manifests = resources(pe, RT_MANIFEST)
    if len(manifests) != 1:
        raise Fault(f"{len(manifests)} manifests, not one")
    root = ElementTree.fromstring(manifests[0])
    controls = [
        (identity.get("name"), identity.get("version"))
        for identity in root.iter(ASM_V1 + "assemblyIdentity")
        if identity.get("name", "").startswith("Microsoft.Windows.")
    ]
    if controls != [COMMON_CONTROLS]:
        raise Fault(f"the manifest depends on {controls}, not on {COMMON_CONTROLS}")
    levels = [e.get("level") for e in root.iter(ASM_V3 + "requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        raise Fault(f"execution level {levels}")
    systems = {e.get("Id") for e in root.iter(COMPATIBILITY + "supportedOS")}
    if WINDOWS_10 not in systems:
        raise Fault("the manifest does not name Windows 10 and 11")

    def setting(namespace, name):
        values = [e.text.strip() for e in root.iter(namespace + name)]
        return values[0] if len(values) == 1 else None

    if setting(SETTINGS_2005, "dpiAware") != "true/pm":
        raise Fault("not DPI aware per monitor (dpiAware)")
    if not (setting(SETTINGS_2016, "dpiAwareness") or "").startswith("PerMonitorV2"):
        raise Fault("not DPI aware per monitor, version 2 (dpiAwareness)")
    if setting(SETTINGS_2016, "longPathAware") != "true":
        raise Fault("not aware of long paths")


def section_names(pe, path):
    """Names as the linker wrote them: one longer than eight bytes is "/N",
    an offset into the string table that follows the symbols."""
    with open(path, "rb") as file:
        data = file.read()
    strings = pe.FILE_HEADER.PointerToSymbolTable + 18 * pe.FILE_HEADER.NumberOfSymbols
    names = []
    for section in pe.sections:
        name = section.Name.rstrip(b"\0")
        if name.startswith(b"/") and name[1:].isdigit() and pe.FILE_HEADER.PointerToSymbolTable:
            start = strings + int(name[1:])
            name = data[start:data.index(b"\0", start)]
        names.append(name.decode(errors="replace"))
    return names


def stripped(path):
    pe = pefile.PE(path, fast_load=True)
    # A stripped file keeps the string table (PointerToSymbolTable) when a
    # section's name is long, as ".eh_frame" is; it has no symbols.
    if pe.FILE_HEADER.NumberOfSymbols:
        raise Fault(f"{pe.FILE_HEADER.NumberOfSymbols} symbols")
    debug = [name for name in section_names(pe, path) if name.startswith((".debug", ".zdebug", "/"))]
    if debug:
        raise Fault(f"debug sections {debug}")


def main(arguments):
    if arguments[:1] == ["stripped"] and len(arguments) > 1:
        for path in arguments[1:]:
            try:
                stripped(path)
            except Fault as fault:
                raise Fault(f"{path}: {fault}") from None
        print(f"{len(arguments) - 1} files stripped")
        return
    if arguments[:1] != ["resources"] or len(arguments) < 4:
        sys.exit(__doc__)
    version, product, files = arguments[1], arguments[2], arguments[3:]
    manifest = files[:1] == ["--manifest"]
    for path in files[1:] if manifest else files:
        try:
            pe = pefile.PE(path)
            sizes = icon_sizes(pe)
            strings = version_strings(pe, version, product)
            if manifest:
                check_manifest(pe)
        except Fault as fault:
            raise Fault(f"{path}: {fault}") from None
        print(f"{path.rsplit('/', 1)[-1]}: \"{strings['FileDescription']}\" {version}, icon of"
              f" {min(sizes)} to {max(sizes)} pixels{', manifest' if manifest else ''}")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except (Fault, pefile.PEFormatError) as fault:
        sys.exit(f"check-pe: {fault}")
