# Writes the branch and the commit of CHECKOUT to OUTPUT, for the debug overlay. What git cannot tell is "NONE".
function(ask_git variable)
  if(EXISTS ${CHECKOUT}/.git)  # or git would answer for a checkout further up
    execute_process(COMMAND git -C ${CHECKOUT} ${ARGN} OUTPUT_VARIABLE answer ERROR_QUIET)
  endif()
  string(REGEX REPLACE "[^-A-Za-z0-9_./]" "" answer "${answer}")
  if(answer STREQUAL "")
    set(answer NONE)
  endif()
  set(${variable} ${answer} PARENT_SCOPE)
endfunction()

ask_git(branch branch --show-current)
ask_git(commit rev-parse --verify HEAD)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[{"Build_Machine_Branch": "@branch@", "Commit_Hash": "@commit@"}]] @ONLY)
