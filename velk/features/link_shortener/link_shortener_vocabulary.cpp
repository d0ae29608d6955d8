/*
 * Ties the JSON keys of the link shortener's action sets to their members, each set through one
 * record list, so a key renamed here changes what the widget reads and writes. The result state's
 * core set has no member to list, so its decoder and encoder are written by hand.
 */
#include <velk/features/link_shortener/link_shortener_vocabulary.hpp>

#include <velk/core/record.hpp>

namespace velk {

VELK_RECORD(LinkShortenerNoContentCoreActions,
            required("link_shortener_update", &LinkShortenerNoContentCoreActions::linkShortenerUpdate))

VELK_RECORD(LinkShortenerWithContentCoreActions,
            required("link_shortener_update", &LinkShortenerWithContentCoreActions::linkShortenerUpdate),
            required("link_shortener_publish", &LinkShortenerWithContentCoreActions::linkShortenerPublish),
            required("link_shortener_get_target_values",
                     &LinkShortenerWithContentCoreActions::linkShortenerGetTargetValues))

void velkDecode(const Decoder&, LinkShortenerResultCoreActions&) {}
// The begin and end calls must stay paired: together they write the braces of the empty object.
void velkEncode(Encoder& e, const LinkShortenerResultCoreActions&) {
  e.beginObject();
  e.endObject();
}

VELK_RECORD(LinkShortenerResultFollowUpActions,
            required("link_shortener_edit_configuration",
                     &LinkShortenerResultFollowUpActions::linkShortenerEditConfiguration),
            required("link_shortener_share", &LinkShortenerResultFollowUpActions::linkShortenerShare))

}  // namespace velk
