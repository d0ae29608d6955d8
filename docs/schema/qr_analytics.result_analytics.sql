-- The rows the QR analytics widget state result_analytics needs beyond
-- docs/schema/qr_analytics.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/qr_analytics.sql
--   sqlite3 local.db < docs/schema/qr_analytics.result_analytics.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `analytics-message-3`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The published chart requires three CORE actions, each one: update_qr_chart_date_range and
-- refresh_chart_data (the schema script's) and reveal_filter_values, and the FOLLOW_UP action
-- create_qr_chart. The state's update_qr_chart_date_range and get_filter_values pairs answer
-- with this widget too. The message needs its qr_code_analytics_messages row.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('analytics-message-3', 'qra-thread-1', 'qr_analytics_chart', 'w-qra', 'result_analytics', '2026-02-04T09:00:00Z', '2026-02-04T09:00:00Z');

INSERT INTO qr_code_analytics_messages (id, message_id, analytics_json) VALUES
    ('qra-3', 'analytics-message-3', NULL);

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-qra', 'result_analytics');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('qra-a-reveal', 'reveal_filter_values', 'f-qra'),
    ('qra-a-create', 'create_qr_chart', 'f-qra');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-qra', 'qra-a-reveal', 'CORE'),
    ('w-qra', 'qra-a-create', 'FOLLOW_UP');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('result_analytics', 'qra-a-date'),
    ('result_analytics', 'qra-a-reveal'),
    ('result_analytics', 'qra-a-refresh'),
    ('result_analytics', 'qra-a-create');
