# The content build finds out by itself what changed, so it runs with every build.
add_custom_target(content ALL
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/content/build.py --out ${CMAKE_BINARY_DIR}/content
    COMMENT "Deriving the content"
    # Straight to the terminal, so that a long first build shows its progress as it goes.
    USES_TERMINAL
    VERBATIM)
