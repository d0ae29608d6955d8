-- The rows the Transcribe widget state transcribe_recording needs beyond
-- docs/schema/transcribe.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/transcribe.sql
--   sqlite3 local.db < docs/schema/transcribe.transcribe_recording.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-tr-recording`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The recording's widget requires five CORE actions, each one: transcribe_stop_recording,
-- transcribe_pause_recording, transcribe_resume_recording (none takes parameters), and
-- transcribe_take_note and transcribe_bookmark, whose feature actions and parameters the schema
-- script holds for the result state. Take note and bookmark read the message's own stored
-- state, so the recording has a message of its own, stored in it, with its transcribe_messages
-- row (the texts join it); every member of its content, the recording record, is optional.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, created_at, updated_at) VALUES
    ('message-tr-recording', 'thread-1', 'transcribe', 'w-tr', 'transcribe_recording', 'tr-recording', '2026-03-01T09:31:00Z', '2026-03-01T09:32:00Z');

INSERT INTO transcribe_messages (id, content) VALUES
    ('tr-recording', '{"is_paused":false,"stream":{"ws_url":"wss://stt.example.org/live/abc","expected_encoding":"pcm_s16le","sample_rate":16000,"channels":1},"notes":[],"bookmarks":[]}');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-tr', 'transcribe_recording');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-stop', 'transcribe_stop_recording', 'f-tr'),
    ('a-pause', 'transcribe_pause_recording', 'f-tr'),
    ('a-resume', 'transcribe_resume_recording', 'f-tr');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-tr', 'a-stop', 'CORE'),
    ('w-tr', 'a-pause', 'CORE'),
    ('w-tr', 'a-resume', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('transcribe_recording', 'a-stop'),
    ('transcribe_recording', 'a-pause'),
    ('transcribe_recording', 'a-resume'),
    ('transcribe_recording', 'a-note'),
    ('transcribe_recording', 'a-mark');
