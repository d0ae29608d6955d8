#pragma once

// Every public header of the library.

#include <velk/core/clock.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/errors.hpp>
#include <velk/core/json.hpp>
#include <velk/core/record.hpp>
#include <velk/core/text.hpp>
#include <velk/core/uuid.hpp>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/migration.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/response.hpp>
#include <velk/envelope/uploads.hpp>
#include <velk/envelope/widget_params.hpp>

#include <velk/sync/conversation_rows.hpp>
#include <velk/sync/metadata_rows.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_catalogue.hpp>
#include <velk/sync/model_selection.hpp>
#include <velk/sync/modules.hpp>
#include <velk/sync/mutations.hpp>
#include <velk/sync/sync_envelope.hpp>
#include <velk/sync/thread_files.hpp>
#include <velk/sync/threads_sync.hpp>
#include <velk/sync/threads_v2.hpp>
#include <velk/sync/widget_states_v2.hpp>

#include <velk/catalog/agents.hpp>
#include <velk/catalog/catalog_tables.hpp>
#include <velk/catalog/connectors.hpp>
#include <velk/catalog/mentions.hpp>
#include <velk/catalog/skills.hpp>
#include <velk/catalog/thinking_efforts.hpp>
#include <velk/catalog/token_usage.hpp>
#include <velk/catalog/workflows.hpp>

#include <velk/features/ai_writer/param_nodes.hpp>
#include <velk/features/ai_writer/remote_update.hpp>
#include <velk/features/homework_helper/param_nodes.hpp>
#include <velk/features/link_shortener/param_nodes.hpp>
#include <velk/features/prompt_bar/prompt_bar_constants.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_knowledge_files.hpp>
#include <velk/features/prompt_bar/prompt_bar_parameters.hpp>
#include <velk/features/prompt_bar/prompt_bar_play_stream.hpp>
#include <velk/features/prompt_bar/prompt_bar_requests.hpp>
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>
#include <velk/features/qr/param_nodes.hpp>
#include <velk/features/qr/qr_builders.hpp>
#include <velk/features/qr/qr_constants.hpp>
#include <velk/features/qr/qr_content.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr/qr_mappers.hpp>
#include <velk/features/qr/qr_options.hpp>
#include <velk/features/qr/qr_param_mapping.hpp>
#include <velk/features/qr/qr_query_row.hpp>
#include <velk/features/qr/qr_request_parameters.hpp>
#include <velk/features/qr/qr_requests.hpp>
#include <velk/features/qr/qr_responses.hpp>
#include <velk/features/qr/qr_style.hpp>
#include <velk/features/qr/qr_vocabulary.hpp>
#include <velk/features/qr/qr_widget_actions.hpp>
#include <velk/features/qr_analytics/param_nodes.hpp>
#include <velk/features/scan_code/param_nodes.hpp>
#include <velk/features/transcribe/param_nodes.hpp>
