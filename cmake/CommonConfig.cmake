# Settings every Hearthyard target shares, carried by one INTERFACE target.
add_library(hy_common INTERFACE)
target_compile_features(hy_common INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(hy_common INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wold-style-cast -Wnon-virtual-dtor -Wno-missing-field-initializers)
elseif(MSVC)
  target_compile_options(hy_common INTERFACE /W4 /utf-8 /permissive-)
endif()

# Warnings as errors (CI builds with it: the tree builds without a warning).
option(HY_WERROR "Treat compiler warnings as errors" OFF)
if(HY_WERROR)
  if(MSVC)
    target_compile_options(hy_common INTERFACE /WX)
  else()
    target_compile_options(hy_common INTERFACE -Werror)
  endif()
endif()

target_compile_definitions(hy_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS)

if(HY_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "HY_SANITIZE needs GCC or Clang")
  endif()
  target_compile_options(hy_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(hy_common INTERFACE -fsanitize=address,undefined)
endif()
