-- The rows the QR analytics widget state preview_no_analytics_filters needs beyond
-- docs/schema/qr_analytics.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/qr_analytics.sql
--   sqlite3 local.db < docs/schema/qr_analytics.preview_no_analytics_filters.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `analytics-message-1`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The preview without filters requires four CORE actions, each one: update_qr_chart_date_range,
-- get_filter_values (with the filters it offers), preview_qr_chart_with_filters and
-- refresh_chart_data, whose feature actions, CORE rows and parameters the schema script holds;
-- here they are this state's transitions. The message needs its qr_code_analytics_messages row;
-- without message parameters the chart reads the default date range.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('analytics-message-1', 'qra-thread-1', 'qr_analytics_chart', 'w-qra', 'preview_no_analytics_filters', '2026-02-02T09:00:00Z', '2026-02-02T09:00:00Z');

INSERT INTO qr_code_analytics_messages (id, message_id, analytics_json) VALUES
    ('qra-1', 'analytics-message-1', NULL);

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-qra', 'preview_no_analytics_filters');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('preview_no_analytics_filters', 'qra-a-date'),
    ('preview_no_analytics_filters', 'qra-a-filters'),
    ('preview_no_analytics_filters', 'qra-a-preview'),
    ('preview_no_analytics_filters', 'qra-a-refresh');
