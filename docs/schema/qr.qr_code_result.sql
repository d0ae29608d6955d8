-- The rows the QR codes widget state qr_code_result needs beyond docs/schema/qr.sql. Run it on
-- that script's database:
--   sqlite3 local.db < docs/schema/qr.sql
--   sqlite3 local.db < docs/schema/qr.qr_code_result.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-qr-result`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The result's widget has no CORE action and requires four FOLLOW_UP actions, each one:
-- edit_qr_content, edit_qr_style, export_qr and open_qr_content; their parameters are optional.
-- The message's qr_code_messages row names its short URL, whose shortened_urls row must hold the
-- public URL; the code's content comes from the message's parameters (none here).

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, created_at, updated_at) VALUES
    ('message-qr-result', 'thread-1', 'qr_create_code', 'w-qr', 'qr_code_result', 'qr-result', '2026-03-01T09:07:00Z', '2026-03-01T09:08:00Z');

INSERT INTO shortened_urls (id, public_url) VALUES
    ('su-1', 'https://sho.rt/m3nu');

INSERT INTO qr_code_messages (id, message_id, generation_status, file_id, thumbnail_file_id, shortened_url_id, analytics_json) VALUES
    ('qr-result', 'message-qr-result', 'READY', 'file-qr-result', 'thumb-qr-result', 'su-1', NULL);

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-qr', 'qr_code_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-edit-content', 'edit_qr_content', 'f-qr'),
    ('a-edit-style', 'edit_qr_style', 'f-qr'),
    ('a-export', 'export_qr', 'f-qr'),
    ('a-open', 'open_qr_content', 'f-qr');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-qr', 'a-edit-content', 'FOLLOW_UP'),
    ('w-qr', 'a-edit-style', 'FOLLOW_UP'),
    ('w-qr', 'a-export', 'FOLLOW_UP'),
    ('w-qr', 'a-open', 'FOLLOW_UP');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('qr_code_result', 'a-edit-content'),
    ('qr_code_result', 'a-edit-style'),
    ('qr_code_result', 'a-export'),
    ('qr_code_result', 'a-open');
