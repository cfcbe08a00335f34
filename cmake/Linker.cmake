# The fastest linker the compiler can use (mold, else lld, else its own): the test
# programs are many and large with the sanitizers and Qt, and linking them is a
# good part of a build.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" KELDARE_LINKER_${linker})
  if(KELDARE_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()
