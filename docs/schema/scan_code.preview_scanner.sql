-- The rows the Scan code widget state preview_scanner needs beyond docs/schema/scan_code.sql.
-- Run it on that script's database:
--   sqlite3 local.db < docs/schema/scan_code.sql
--   sqlite3 local.db < docs/schema/scan_code.preview_scanner.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `scan-message-1`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The scanner's widget requires one CORE action, store_scanned_code; its parameters are
-- optional. A scanner that has scanned nothing has no qr_code_messages row.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('scan-message-1', 'scan-thread-1', 'scan_code', 'w-sc', 'preview_scanner', '2026-04-01T08:01:00Z', '2026-04-01T08:01:00Z');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-sc', 'preview_scanner');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-sc-store', 'store_scanned_code', 'f-sc');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-sc', 'a-sc-store', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('preview_scanner', 'a-sc-store');
