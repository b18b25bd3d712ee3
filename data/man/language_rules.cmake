# Sets the rules of the page's language where man's defaults do not suit it:
# a page in Japanese is filled by groff's Japanese rules (which break lines
# between its characters, never before "。"), and left-aligned, as spaces
# are few in it.
#   cmake -DPAGE=FILE -DLANGUAGE=ja -P language_rules.cmake
if(NOT LANGUAGE STREQUAL "ja")
    return()
endif()
file(READ ${PAGE} text)
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.mso ja.tmac\n.ad l\n" text "${text}")
file(WRITE ${PAGE} "${text}")
