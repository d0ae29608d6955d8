#pragma once

// The link shortener's initiate mapper: one query row in, the response the
// back end would send for the initiate action out.

#include <velk/features/link_shortener/link_shortener_constants.hpp>
#include <velk/features/link_shortener/link_shortener_query_row.hpp>
#include <velk/features/link_shortener/link_shortener_responses.hpp>

namespace velk {

// Checks, in this order: the row's state is "link_shortener_no_content"
// (else LinkShortenerMapperError::unexpectedWidgetState), its widget key is
// empty or "link_shortener" (else invalidFieldType), and its actions include
// core actions (else missingRequiredField); then types the widget, whose
// DecodingError passes through unchanged. The one widget is filed under
// "link_shortener".
LinkShortenerInitiateResponse mapToLinkShortenerInitiateResponse(const LinkShortenerQueryRow& row);

namespace detail {
// The mapper family the local road table names: the initiate mapper,
// answering for the action key it is given.
LinkShortenerInitiateResponse mapToLinkShortenerInitiateResponse(const LinkShortenerQueryRow& row,
                                                                 LinkShortenerActionKey reports);
}  // namespace detail

}  // namespace velk
