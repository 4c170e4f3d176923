# Empties the statement record before the suites write into it.
if(DEFINED ENV{KALDO_SQL_RECORD} AND NOT "$ENV{KALDO_SQL_RECORD}" STREQUAL "")
  file(REMOVE "$ENV{KALDO_SQL_RECORD}")
endif()
