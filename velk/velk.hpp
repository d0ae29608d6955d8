#pragma once

// Every public header of the library.

#include <velk/core/enum.hpp>
#include <velk/core/errors.hpp>
#include <velk/core/json.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>

#include <velk/sync/conversation_rows.hpp>
#include <velk/sync/metadata_rows.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_catalogue.hpp>
#include <velk/sync/model_selection.hpp>
#include <velk/sync/mutations.hpp>
#include <velk/sync/sync_envelope.hpp>
#include <velk/sync/thread_files.hpp>
