# One wrong-way include: HEADER must not compile with the include root of the layer (VIEW) and
# must compile with the whole tree (ALLOWED), so the first failure is the layering's and no other.
set(probe "${WORK_DIR}/probe.cpp")
file(WRITE "${probe}" "#include \"${HEADER}\"\n")
execute_process(
  COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${VIEW}" "${probe}"
  RESULT_VARIABLE refused ERROR_VARIABLE refusal OUTPUT_QUIET)
if(refused EQUAL 0)
  message(FATAL_ERROR "${HEADER} compiles from ${VIEW}: the layering lets it through")
endif()
if(NOT refusal MATCHES "${HEADER}")
  message(FATAL_ERROR "${HEADER} failed from ${VIEW} for another reason:\n${refusal}")
endif()
execute_process(
  COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${ALLOWED}" "${probe}"
  RESULT_VARIABLE failed ERROR_VARIABLE failure OUTPUT_QUIET)
if(NOT failed EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not compile even from the whole tree:\n${failure}")
endif()
