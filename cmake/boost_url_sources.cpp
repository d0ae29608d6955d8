// Boost.URL's compiled part, built into the library from its headers
// (VELK_BOOST_URL_HEADER_ONLY): for a standard library other than the one a
// compiled Boost.URL was built with.
#include <boost/url/src.hpp>
