# The manual page of marvillons-batch names every option that --help names,
# and no other: a page that fell behind the tool fails here.
#   cmake -DTOOL=... -DPAGE=....1.gz -P manual_page_options.cmake

execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "${TOOL} --help failed: ${status}")
endif()
execute_process(COMMAND gzip -dc ${PAGE} OUTPUT_VARIABLE page RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "cannot read ${PAGE}")
endif()
# Page sources write a hyphen as \- and change fonts with \fB, \fI, \fR, \fP.
string(REPLACE "\\-" "-" page "${page}")
string(REGEX REPLACE "\\\\f[BIRP]" "" page "${page}")

function(options text out)
  string(REGEX MATCHALL "--[a-z][a-z0-9-]*" found "${text}")
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
options("${help}" in_help)
options("${page}" in_page)
if(NOT in_help)
  message(FATAL_ERROR "--help names no option")
endif()
if(NOT in_help STREQUAL in_page)
  message(FATAL_ERROR "--help names ${in_help}\nthe manual page names ${in_page}")
endif()
# The help speaks French: its accented letters reach the page as they are.
if(NOT page MATCHES "Entrée :")
  message(FATAL_ERROR "the manual page lost the accented letters of --help")
endif()
