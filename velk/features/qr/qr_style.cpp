/*
 * Holds the JSON field tables of the QR style and the scan analytics. The analytics table relies
 * on the two before it for its data points and date range.
 */
#include <velk/features/qr/qr_style.hpp>

namespace velk {

// The member is `template_` because `template` is a C++ keyword; the JSON key has no underscore.
VELK_RECORD(QRStyle, optional("style_type", &QRStyle::styleType), optional("code_color", &QRStyle::codeColor),
            optional("background_color", &QRStyle::backgroundColor), optional("eye_form", &QRStyle::eyeForm),
            optional("shape_form", &QRStyle::shapeForm), optional("logo_image_file_id", &QRStyle::logoImageFileId),
            optional("template", &QRStyle::template_))

VELK_RECORD(QRAnalyticsDataPoint, required("date", &QRAnalyticsDataPoint::date),
            required("scans", &QRAnalyticsDataPoint::scans))

VELK_RECORD(QRAnalyticsDateRange, required("start", &QRAnalyticsDateRange::start),
            required("end", &QRAnalyticsDateRange::end))

VELK_RECORD(QRAnalytics, required("data", &QRAnalytics::data), required("date_range", &QRAnalytics::dateRange),
            required("granularity", &QRAnalytics::granularity), required("total_scans", &QRAnalytics::totalScans))

}  // namespace velk
