# Writes terms/GROUP.h into `folder` for each first segment of the keys in the English texts, with their ScriptTerms
# constants and ScriptLocalization functions. The keys without a path go to terms/Common.h. A header is only rewritten
# when its keys change, so that a new term recompiles few files.
function(lumaro_generate_terms texts folder)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${texts})
    file(READ ${texts} content)
    string(REGEX MATCHALL "\n[A-Za-z][^=\n]*" keys "\n${content}")
    list(TRANSFORM keys STRIP)
    list(REMOVE_DUPLICATES keys)
    list(SORT keys)

    set(code_all "")
    foreach(key IN LISTS keys)
        string(APPEND code_all "    \"${key}\",\n")
        if(key MATCHES "^(([^/]+).*)/([^/]+)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" group)
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_3}" name)
            set(header ${CMAKE_MATCH_2})
            set(group "::${group}")
        else()
            string(MAKE_C_IDENTIFIER "${key}" name)
            set(header Common)
            set(group "")
        endif()
        list(APPEND headers ${header})
        string(APPEND code_${header}
            "namespace ScriptTerms${group} { inline constexpr Term ${name}{\"${key}\"}; }\n"
            "namespace ScriptLocalization${group} { "
            "inline std::string ${name}() { return Localization::Translate(\"${key}\"); } }\n")
    endforeach()

    # The texts that say that the files are damaged, which must not depend on them. Each a line without ";".
    file(STRINGS ${texts} kept REGEX "^(Error/|Vexo/MessageBox/OkButton)[^=]*=")
    set(code_kept "")
    foreach(line IN LISTS kept)
        string(REGEX MATCH "^([^=]*[^ =]) *= *(.*)$" ignored "${line}")
        string(APPEND code_kept "    Localization::KeepLastResort(\"${CMAKE_MATCH_1}\", R\"~(${CMAKE_MATCH_2})~\");\n")
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/terms/LastResort.h @ONLY CONTENT
         "// Generated from the English texts.\n#pragma once\n\n#include \"engine/text/Localization.h\"\n\ninline void KeepLastResortTexts() {\n${code_kept}}\n")

    # Every key, so that a file of texts that was cut short is found out.
    file(CONFIGURE OUTPUT ${folder}/terms/AllKeys.h @ONLY CONTENT
         "// Generated from the English texts.\n#pragma once\n\ninline constexpr const char* kAllTermKeys[] = {\n${code_all}};\n")

    list(REMOVE_DUPLICATES headers)
    foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT ${folder}/terms/${header}.h @ONLY CONTENT
             "// Generated from the English texts.\n#pragma once\n\n#include \"shell/ScriptLocalization.h\"\n\n${code_${header}}")
    endforeach()
endfunction()
