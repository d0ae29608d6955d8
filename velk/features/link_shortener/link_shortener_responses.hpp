#pragma once

// The answers of the link shortener endpoints: ActionResponse over each
// action's content and widget ("project", "widgets", "action_performed").
// The widget's "state" and the map's keys are free texts; the widget type
// fixes which action sets are read.
//
//   response                                content                           core / follow-up
//   LinkShortenerInitiateResponse           LinkShortenerInitiateContent      no-content core / EmptyCodable
//   LinkShortenerUpdateResponse             LinkShortenerWithContent          with-content core / EmptyCodable
//   LinkShortenerGetTargetValuesResponse    LinkShortenerTargetValuesContent  with-content core / EmptyCodable
//   LinkShortenerPublishResponse            LinkShortenerResultContent        result core / result follow-up
//   LinkShortenerEditConfigurationResponse  LinkShortenerResultContent        with-content core / EmptyCodable

#include <velk/envelope/response.hpp>
#include <velk/features/link_shortener/link_shortener_content.hpp>
#include <velk/features/link_shortener/link_shortener_vocabulary.hpp>

namespace velk {

using LinkShortenerInitiateResponse =
    ActionResponse<LinkShortenerInitiateContent, Widget<LinkShortenerNoContentCoreActions, EmptyCodable>>;
using LinkShortenerUpdateResponse =
    ActionResponse<LinkShortenerWithContent, Widget<LinkShortenerWithContentCoreActions, EmptyCodable>>;
using LinkShortenerGetTargetValuesResponse =
    ActionResponse<LinkShortenerTargetValuesContent, Widget<LinkShortenerWithContentCoreActions, EmptyCodable>>;
using LinkShortenerPublishResponse =
    ActionResponse<LinkShortenerResultContent,
                   Widget<LinkShortenerResultCoreActions, LinkShortenerResultFollowUpActions>>;
// After editing, the published content comes with the with-content sets.
using LinkShortenerEditConfigurationResponse =
    ActionResponse<LinkShortenerResultContent, Widget<LinkShortenerWithContentCoreActions, EmptyCodable>>;

}  // namespace velk
