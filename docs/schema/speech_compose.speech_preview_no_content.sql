-- The rows the Speech compose widget state speech_preview_no_content needs beyond
-- docs/schema/speech_compose.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/speech_compose.sql
--   sqlite3 local.db < docs/schema/speech_compose.speech_preview_no_content.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `speech-message-0`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The empty preview's widget requires the AI writer's six CORE actions, each one:
-- writer_update_text, writer_upload_file, writer_upload_url, writer_generate_text,
-- writer_generate_reply and writer_proofread (the writer's feature, f-aw); their parameters all
-- have fallbacks. The initiate mapper leaves its own action out. The speech message names its
-- writer thread (speech_compose_messages), whose latest message must have an ai_writer_messages
-- row with a selected model.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('speech-message-0', 'thread-1', 'speech_compose', 'w-sc', 'speech_preview_no_content', '2026-04-01T09:40:00Z', '2026-04-01T09:40:00Z'),
    ('writer-message-0', 'writer-thread-0', 'ai_writer', NULL, NULL, '2026-04-01T09:40:00Z', '2026-04-01T09:40:00Z');

INSERT INTO speech_compose_messages (message_id, audio_file_id, ai_writer_thread_id) VALUES
    ('speech-message-0', NULL, 'writer-thread-0');

INSERT INTO ai_writer_messages (message_id, selected_model) VALUES
    ('writer-message-0', 'gpt-4o');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-sc', 'speech_preview_no_content');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-update-text', 'writer_update_text', 'f-aw'),
    ('a-upload-file', 'writer_upload_file', 'f-aw'),
    ('a-upload-url', 'writer_upload_url', 'f-aw'),
    ('a-generate-text', 'writer_generate_text', 'f-aw'),
    ('a-generate-reply', 'writer_generate_reply', 'f-aw'),
    ('a-proofread', 'writer_proofread', 'f-aw');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-sc', 'a-update-text', 'CORE'),
    ('w-sc', 'a-upload-file', 'CORE'),
    ('w-sc', 'a-upload-url', 'CORE'),
    ('w-sc', 'a-generate-text', 'CORE'),
    ('w-sc', 'a-generate-reply', 'CORE'),
    ('w-sc', 'a-proofread', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('speech_preview_no_content', 'a-update-text'),
    ('speech_preview_no_content', 'a-upload-file'),
    ('speech_preview_no_content', 'a-upload-url'),
    ('speech_preview_no_content', 'a-generate-text'),
    ('speech_preview_no_content', 'a-generate-reply'),
    ('speech_preview_no_content', 'a-proofread');
