# cmake -DROOT=<source folder> -P check_awaits.cmake
#
# Fails on the co_await shapes that g++ 12 compiles wrongly, naming each:
# - a brace in the awaited expression (before its `;`): an aggregate
#   temporary (`Param{...}`, `{...}` for an aggregate parameter) or a
#   lambda's closure there is destroyed twice once the await resumes, a
#   double free as soon as it holds a string, a vector or a shared pointer;
# - a `?:` in the awaited expression (its arms' temporaries are freed early);
# - a co_await inside an if or while condition.
# The way out is the same for each: build the argument (or the bool) in a
# named local first, then await the call with that local.
# Comments are skipped; only engine, kit, game, tools and cli are read.
set(found "")

file(GLOB_RECURSE files "${ROOT}/engine/*.[ch]pp" "${ROOT}/kit/*.[ch]pp" "${ROOT}/game/*.[ch]pp"
     "${ROOT}/tools/*.[ch]pp" "${ROOT}/cli/*.[ch]pp")
foreach(file ${files})
  file(STRINGS "${file}" awaits REGEX "co_await")
  if(NOT awaits)
    continue()
  endif()
  file(READ "${file}" text)
  # Line comments (not "//" inside a URL), then block comments.
  string(REGEX REPLACE "(^|[ \t\n;{}])//[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  # Square brackets would keep CMake's lists from splitting.
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  file(RELATIVE_PATH relative "${ROOT}" "${file}")

  string(REGEX MATCHALL "co_await[^;]*" operands "${text}")
  foreach(operand ${operands})
    if(operand MATCHES "[{?]")
      string(REGEX REPLACE "[ \t\n]+" " " shown "${operand}")
      string(APPEND found "\n  ${relative}: ${shown}")
    endif()
  endforeach()

  string(REGEX MATCHALL "(if|while)[ \t\n]*\\(([^();]|\\([^();]*\\))*co_await" conditions "${text}")
  foreach(condition ${conditions})
    string(REGEX REPLACE "[ \t\n]+" " " shown "${condition}")
    string(APPEND found "\n  ${relative}: ${shown} (in a condition)")
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "A co_await g++ 12 compiles wrongly (bind the argument or result to a named local first):${found}")
endif()
