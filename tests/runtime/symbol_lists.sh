#!/usr/bin/env bash
# scripts/runtime-symbols judged by its exit status, on lists of undefined
# symbols as `nm -C -u -A` prints them, in libc++'s spelling (`std::__1::`,
# what an app on Apple's systems asks for) and libstdc++'s: each list below
# is allowed (0) or refused (1), and a refusal names the symbol. Then, with
# --probe NM OBJECT..., the objects read with nm are refused (they ask for
# std::pmr).
#
#   tests/runtime/symbol_lists.sh SCRIPT [--probe NM OBJECT...]
set -uo pipefail
script="$1"
shift
failed=0
cases=0

# check NAME STATUS [REFUSED]: the list on standard input gives STATUS, and
# a refusal names REFUSED.
check() {
  local name="$1" expected="$2" refused="${3:-}" out status
  cases=$((cases + 1))
  out="$("$script" --symbols - 2>&1)"
  status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL $name: exit status $status, expected $expected"
    sed -E 's/^/  | /' <<<"$out"
    failed=1
  elif [ -n "$refused" ] && ! grep -qF -- "$refused" <<<"$out"; then
    echo "FAIL $name: the refusal does not name $refused"
    sed -E 's/^/  | /' <<<"$out"
    failed=1
  fi
}

# What the library asks for today, and names near the refused ones.
check allowed_libstdcxx 0 <<'LIST'
libvelk.a:json.cpp.o:                 U std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::_M_create(unsigned long&, unsigned long)
libvelk.a:clock.cpp.o:                 U std::chrono::_V2::system_clock::now()
libvelk.a:json.cpp.o:                 U std::__throw_bad_alloc()
libvelk.a:json.cpp.o:                 U std::to_chars(char*, char*, double)
libvelk.a:json.cpp.o:                 U operator new(unsigned long)
libvelk.a:json.cpp.o:                 U snprintf
libvelk.a:json.cpp.o:                 U typeinfo for std::bad_alloc
LIST
check allowed_libcxx 0 <<'LIST'
libvelk.a:json.cpp.o:                 U std::__1::basic_string<char, std::__1::char_traits<char>, std::__1::allocator<char> >::__init(char const*, unsigned long)
libvelk.a:clock.cpp.o:                 U std::__1::chrono::system_clock::now()
libvelk.a:clock.cpp.o:                 U std::__1::chrono::steady_clock::now()
libvelk.a:json.cpp.o:                 U std::__1::__libcpp_verbose_abort(char const*, ...)
libvelk.a:json.cpp.o:                 U std::__1::to_chars(char*, char*, double)
libvelk.a:json.cpp.o:                 U vtable for __cxxabiv1::__si_class_type_info
LIST
check allowed_empty 0 </dev/null
# Defined here (not U), or outside the standard library: not asked of it.
check allowed_defined_or_own 0 <<'LIST'
probe.o:0000000000000000 W std::pmr::polymorphic_allocator<int>::allocate(unsigned long)
libvelk.a:clock.cpp.o:                 U velk::detail::time_zone_offset(std::basic_string_view<char, std::char_traits<char> >)
LIST

# std::pmr.
check pmr_libstdcxx 1 'std::pmr::get_default_resource()' <<'LIST'
probe.o:                 U std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::_M_create(unsigned long&, unsigned long)
probe.o:                 U std::pmr::get_default_resource()
LIST
check pmr_libstdcxx_buffer 1 'std::pmr::monotonic_buffer_resource::_M_new_buffer' <<'LIST'
probe.o:                 U std::pmr::monotonic_buffer_resource::_M_new_buffer(unsigned long, unsigned long)
LIST
check pmr_libcxx 1 'std::__1::pmr::get_default_resource()' <<'LIST'
probe.o:                 U std::__1::basic_string<char, std::__1::char_traits<char>, std::__1::allocator<char> >::__init(char const*, unsigned long)
probe.o:                 U std::__1::pmr::get_default_resource()
LIST
check pmr_libcxx_typeinfo 1 'typeinfo for std::__1::pmr::memory_resource' <<'LIST'
libvelk.a:arena.cpp.o:                 U typeinfo for std::__1::pmr::memory_resource
LIST
check pmr_libcxx_pool 1 'std::__1::pmr::unsynchronized_pool_resource::do_allocate' <<'LIST'
libvelk.a:arena.cpp.o:                 U std::__1::pmr::unsynchronized_pool_resource::do_allocate(unsigned long, unsigned long)
LIST

# The time-zone database.
check tz_libstdcxx_time_zone 1 'std::chrono::time_zone::_M_get_sys_info' <<'LIST'
probe.o:                 U std::chrono::time_zone::_M_get_sys_info(std::chrono::time_point<std::chrono::_V2::system_clock, std::chrono::duration<long, std::ratio<1l, 1l> > >) const
LIST
check tz_libstdcxx_current_zone 1 'std::chrono::current_zone()' <<'LIST'
probe.o:                 U std::chrono::current_zone()
LIST
check tz_libstdcxx_locate_zone 1 'std::chrono::locate_zone' <<'LIST'
probe.o:                 U std::chrono::locate_zone(std::basic_string_view<char, std::char_traits<char> >)
LIST
check tz_libstdcxx_tzdb_list 1 'std::chrono::get_tzdb_list()' <<'LIST'
probe.o:                 U std::chrono::get_tzdb_list()
LIST
check tz_libstdcxx_remote_version 1 'std::chrono::remote_version[abi:cxx11]()' <<'LIST'
probe.o:                 U std::chrono::remote_version[abi:cxx11]()
LIST
check tz_libcxx_time_zone 1 'std::__1::chrono::time_zone::__get_info' <<'LIST'
probe.o:                 U std::__1::chrono::system_clock::now()
probe.o:                 U std::__1::chrono::time_zone::__get_info(std::__1::chrono::time_point<std::__1::chrono::system_clock, std::__1::chrono::duration<long long, std::__1::ratio<1l, 1l> > >) const
LIST
check tz_libcxx_current_zone 1 'std::__1::chrono::tzdb::__current_zone() const' <<'LIST'
probe.o:                 U std::__1::chrono::tzdb::__current_zone() const
LIST
check tz_libcxx_reload 1 'std::__1::chrono::reload_tzdb()' <<'LIST'
probe.o:                 U std::__1::chrono::reload_tzdb()
LIST
check tz_libcxx_zoned_time 1 'std::__1::chrono::zoned_time' <<'LIST'
probe.o:                 U std::__1::chrono::zoned_time<std::__1::chrono::duration<long long, std::__1::ratio<1l, 1l> >, std::__1::chrono::time_zone const*>::get_info() const
LIST
check tz_libcxx_local_time_error 1 'std::__1::chrono::nonexistent_local_time::~nonexistent_local_time()' <<'LIST'
probe.o:                 U std::__1::chrono::nonexistent_local_time::~nonexistent_local_time()
LIST

# <print>.
check print_libcxx 1 'std::__1::__is_posix_terminal(__sFILE*)' <<'LIST'
probe.o:                 U std::__1::__is_posix_terminal(__sFILE*)
LIST
check print_libstdcxx 1 'std::__open_terminal(_IO_FILE*)' <<'LIST'
probe.o:                 U std::__open_terminal(_IO_FILE*)
probe.o:                 U std::__write_to_terminal(void*, std::span<char, 18446744073709551615ul>)
LIST
check print_libstdcxx_write 1 'std::__write_to_terminal' <<'LIST'
probe.o:                 U std::__write_to_terminal(void*, std::span<char, 18446744073709551615ul>)
LIST

# Every kind in one archive: one refusal for all.
check all_kinds 1 'std::__1::pmr::new_delete_resource()' <<'LIST'
libvelk.a:a.cpp.o:                 U std::__1::pmr::new_delete_resource()
libvelk.a:b.cpp.o:                 U std::chrono::reload_tzdb()
libvelk.a:c.cpp.o:                 U std::__1::__is_posix_terminal(__sFILE*)
LIST

# A list that cannot be read is neither allowed nor refused.
cases=$((cases + 1))
"$script" --symbols /nonexistent/symbols.txt >/dev/null 2>&1
status=$?
if [ "$status" -ne 2 ]; then
  echo "FAIL unreadable_list: exit status $status, expected 2"
  failed=1
fi

if [ "${1:-}" = --probe ]; then
  nm_tool="$2"
  shift 2
  cases=$((cases + 1))
  out="$("$script" --nm "$nm_tool" "$@" 2>&1)"
  status=$?
  if [ "$status" -ne 1 ] || ! grep -qF 'std::pmr' <<<"$out"; then
    echo "FAIL probe: exit status $status, expected 1 naming std::pmr"
    sed -E 's/^/  | /' <<<"$out"
    failed=1
  fi
fi

[ "$failed" -eq 0 ] && echo "All $cases symbol lists judged as expected"
exit "$failed"
