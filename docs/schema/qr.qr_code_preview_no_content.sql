-- The rows the QR codes widget state qr_code_preview_no_content needs beyond docs/schema/qr.sql.
-- Run it on that script's database:
--   sqlite3 local.db < docs/schema/qr.sql
--   sqlite3 local.db < docs/schema/qr.qr_code_preview_no_content.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-qr-new`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The empty preview's widget requires two CORE actions, each one: update_qr_content and
-- update_qr_style, whose feature actions, CORE rows and parameters the schema script holds.
-- Update style reads the message's own stored state, so the state has a message of its own,
-- stored in it. Every QR message needs its qr_code_messages row with a thumbnail (a code still
-- being generated, without one, has no local answer); a new code has no message parameters.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, created_at, updated_at) VALUES
    ('message-qr-new', 'thread-1', 'qr_create_code', 'w-qr', 'qr_code_preview_no_content', 'qr-new', '2026-03-01T09:06:00Z', '2026-03-01T09:06:00Z');

INSERT INTO qr_code_messages (id, message_id, generation_status, file_id, thumbnail_file_id, shortened_url_id, analytics_json) VALUES
    ('qr-new', 'message-qr-new', 'PENDING', NULL, 'thumb-qr-new', NULL, NULL);

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-qr', 'qr_code_preview_no_content');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('qr_code_preview_no_content', 'a-content'),
    ('qr_code_preview_no_content', 'a-style');
