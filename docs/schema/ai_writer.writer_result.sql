-- The rows the AI writer widget state writer_result needs beyond docs/schema/ai_writer.sql. Run
-- it on that script's database:
--   sqlite3 local.db < docs/schema/ai_writer.sql
--   sqlite3 local.db < docs/schema/ai_writer.writer_result.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-aw-result`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The result's widget requires the CORE action writer_export_text and the FOLLOW_UP actions
-- writer_edit_text and writer_create_new_text, each one: its mappers need both sets. The export
-- format's choices come from a writer_export_format parameter where the action links one, and
-- are an empty list without it. The message needs its ai_writer_messages row with a selected
-- model; without an ai_writer_docs row its content's seq reads as 0, with no snapshot.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-aw-result', 'thread-1', 'ai_writer', 'w-aw', 'writer_result', '2026-03-01T09:07:00Z', '2026-03-01T09:09:00Z');

INSERT INTO ai_writer_messages (message_id, selected_model) VALUES
    ('message-aw-result', 'fast');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-aw', 'writer_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-export-text', 'writer_export_text', 'f-aw'),
    ('a-edit-text', 'writer_edit_text', 'f-aw'),
    ('a-create-new-text', 'writer_create_new_text', 'f-aw');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-aw', 'a-export-text', 'CORE'),
    ('w-aw', 'a-edit-text', 'FOLLOW_UP'),
    ('w-aw', 'a-create-new-text', 'FOLLOW_UP');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('writer_result', 'a-export-text'),
    ('writer_result', 'a-edit-text'),
    ('writer_result', 'a-create-new-text');
