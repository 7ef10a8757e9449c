# Fills a bundle's CONTENTS folder from the resource folder SOURCE and the drawn PICTURES.

set(resources ${CONTENTS}/Resources)
file(REMOVE_RECURSE ${resources})
file(COPY ${SOURCE}/ DESTINATION ${resources} PATTERN strings EXCLUDE PATTERN Info.plist EXCLUDE)
file(COPY ${PICTURES}/ DESTINATION ${resources}/Pictures)

# The string table is kept in one file for each folder of the code.
file(GLOB tables ${SOURCE}/strings/*.strings)
foreach(table ${tables})
    file(READ ${table} entries)
    file(APPEND ${resources}/Localizable.strings "${entries}\n")
endforeach()

configure_file(${SOURCE}/Info.plist ${CONTENTS}/Info.plist @ONLY)
file(TOUCH ${CONTENTS}/Info.plist)
