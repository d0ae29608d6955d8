-- The rows the Transcribe widget state transcribe_preview_no_content needs beyond
-- docs/schema/transcribe.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/transcribe.sql
--   sqlite3 local.db < docs/schema/transcribe.transcribe_preview_no_content.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-tr-preview`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The preview's widget requires the three ways to a new transcript as CORE actions, each one:
-- transcribe_start_recording, transcribe_upload_url (its url parameter) and
-- transcribe_upload_file (its file_id parameter). The schema script holds these feature actions
-- as FOLLOW_UP actions of the result state, so they gain a CORE row too: one action with both a
-- CORE and a FOLLOW_UP row, each state's widget reading the set it files them in. The message
-- needs its transcribe_messages row (the texts join it); a preview's content is empty.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, created_at, updated_at) VALUES
    ('message-tr-preview', 'thread-1', 'transcribe', 'w-tr', 'transcribe_preview_no_content', 'tr-preview', '2026-03-01T09:40:00Z', '2026-03-01T09:40:00Z');

INSERT INTO transcribe_messages (id, content) VALUES
    ('tr-preview', '{}');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-tr', 'transcribe_preview_no_content');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('transcribe_preview_no_content', 'a-start'),
    ('transcribe_preview_no_content', 'a-url'),
    ('transcribe_preview_no_content', 'a-file');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-tr', 'a-start', 'CORE'),
    ('w-tr', 'a-url', 'CORE'),
    ('w-tr', 'a-file', 'CORE');
