-- The rows the AI writer widget state writer_preview_no_content needs beyond
-- docs/schema/ai_writer.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/ai_writer.sql
--   sqlite3 local.db < docs/schema/ai_writer.writer_preview_no_content.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-aw-new`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The empty preview's widget requires six CORE actions, each one: writer_update_text (its
-- feature action is the schema script's), writer_upload_file, writer_upload_url,
-- writer_generate_text, writer_generate_reply and writer_proofread. The mappers of the state's
-- two pairs leave their own action out, so neither needs a row. Every parameter of these
-- actions has a fallback (a default prompt, file id, URL, document), so they need no parameter
-- rows. Every message needs its ai_writer_messages row with a selected model; a new text has no
-- ai_writer_docs row (its seq reads as 0).

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-aw-new', 'thread-1', 'ai_writer', 'w-aw', 'writer_preview_no_content', '2026-03-01T09:06:00Z', '2026-03-01T09:06:00Z');

INSERT INTO ai_writer_messages (message_id, selected_model) VALUES
    ('message-aw-new', 'fast');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-aw', 'writer_preview_no_content');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-upload-file', 'writer_upload_file', 'f-aw'),
    ('a-upload-url', 'writer_upload_url', 'f-aw'),
    ('a-generate-text', 'writer_generate_text', 'f-aw'),
    ('a-generate-reply', 'writer_generate_reply', 'f-aw'),
    ('a-proofread', 'writer_proofread', 'f-aw');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-aw', 'a-upload-file', 'CORE'),
    ('w-aw', 'a-upload-url', 'CORE'),
    ('w-aw', 'a-generate-text', 'CORE'),
    ('w-aw', 'a-generate-reply', 'CORE'),
    ('w-aw', 'a-proofread', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('writer_preview_no_content', 'a-update-text'),
    ('writer_preview_no_content', 'a-upload-file'),
    ('writer_preview_no_content', 'a-upload-url'),
    ('writer_preview_no_content', 'a-generate-text'),
    ('writer_preview_no_content', 'a-generate-reply'),
    ('writer_preview_no_content', 'a-proofread');
