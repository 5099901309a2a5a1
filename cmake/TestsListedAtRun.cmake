# ctest includes this each time it starts, for a test program whose tests depend on its environment, such as the folder
# of device cases in KELVO_CASES: each test that the program lists now becomes a test of this run. A list kept from the
# build, or from a run with another environment, would run tests that the program no longer has, which pass as empty.
# Expects `kelvo_program`, `kelvo_name`, `kelvo_label` and `kelvo_folder`.

if(NOT EXISTS "${kelvo_program}")
    add_test(${kelvo_name}_NOT_BUILT ${kelvo_name}_NOT_BUILT)
    return()
endif()

execute_process(
    COMMAND "${kelvo_program}" --gtest_list_tests
    WORKING_DIRECTORY "${kelvo_folder}"
    OUTPUT_VARIABLE kelvo_listing
    RESULT_VARIABLE kelvo_result
    TIMEOUT 60)
if(NOT kelvo_result EQUAL 0)
    # Runs the listing again as a test, which fails and shows why.
    add_test(${kelvo_name}_NOT_LISTED "${kelvo_program}" --gtest_list_tests)
    set_tests_properties(${kelvo_name}_NOT_LISTED PROPERTIES LABELS "${kelvo_label}")
    return()
endif()

string(REPLACE "\n" ";" kelvo_lines "${kelvo_listing}")
foreach(kelvo_line IN LISTS kelvo_lines)
    if(kelvo_line MATCHES "^([^ #]+)\\.$")
        set(kelvo_suite "${CMAKE_MATCH_1}")
    elseif(kelvo_line MATCHES "^  ([^ #]+)")
        set(kelvo_test "${kelvo_suite}.${CMAKE_MATCH_1}")
        add_test("${kelvo_test}" "${kelvo_program}" "--gtest_filter=${kelvo_test}")
        # A filter that matches nothing passes in GoogleTest.
        set_tests_properties(
            "${kelvo_test}" PROPERTIES LABELS "${kelvo_label}" WORKING_DIRECTORY "${kelvo_folder}"
                                       FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
    endif()
endforeach()
