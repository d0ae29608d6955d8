-- A small local database for the example host: the transcribe widget with
-- its states and actions, the parameters of the actions that take some,
-- and three transcribe messages: a new one (message-1), one recording
-- (message-2) and a finished transcript (message-3).

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-tr', 'transcribe');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-tr', 'transcribe');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-tr', 'transcribe', 'transcribe_preview_no_content'),
    ('s-2', 'w-tr', 'transcribe', 'transcribe_recording'),
    ('s-3', 'w-tr', 'transcribe', 'transcribe_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-start',  'transcribe_start_recording',  'f-tr'),
    ('a-url',    'transcribe_upload_url',       'f-tr'),
    ('a-file',   'transcribe_upload_file',      'f-tr'),
    ('a-pause',  'transcribe_pause_recording',  'f-tr'),
    ('a-resume', 'transcribe_resume_recording', 'f-tr'),
    ('a-stop',   'transcribe_stop_recording',   'f-tr'),
    ('a-note',   'transcribe_take_note',        'f-tr'),
    ('a-mark',   'transcribe_bookmark',         'f-tr'),
    ('a-edit',   'transcribe_edit_summary',     'f-tr'),
    ('a-export', 'transcribe_export_text',      'f-tr');
-- Starting anew is core before anything is recorded and follow-up on a result.
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1',  'w-tr', 'a-start',  'CORE'),
    ('wa-2',  'w-tr', 'a-url',    'CORE'),
    ('wa-3',  'w-tr', 'a-file',   'CORE'),
    ('wa-4',  'w-tr', 'a-start',  'FOLLOW_UP'),
    ('wa-5',  'w-tr', 'a-url',    'FOLLOW_UP'),
    ('wa-6',  'w-tr', 'a-file',   'FOLLOW_UP'),
    ('wa-7',  'w-tr', 'a-pause',  'CORE'),
    ('wa-8',  'w-tr', 'a-resume', 'CORE'),
    ('wa-9',  'w-tr', 'a-stop',   'CORE'),
    ('wa-10', 'w-tr', 'a-note',   'CORE'),
    ('wa-11', 'w-tr', 'a-mark',   'CORE'),
    ('wa-12', 'w-tr', 'a-edit',   'CORE'),
    ('wa-13', 'w-tr', 'a-export', 'CORE');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1',  'transcribe_preview_no_content', 'a-start',  'transcribe_start_recording',  'transcribe_recording'),
    ('t-2',  'transcribe_preview_no_content', 'a-url',    'transcribe_upload_url',       'transcribe_transcribing'),
    ('t-3',  'transcribe_preview_no_content', 'a-file',   'transcribe_upload_file',      'transcribe_transcribing'),
    ('t-4',  'transcribe_recording',          'a-stop',   'transcribe_stop_recording',   'transcribe_transcribing'),
    ('t-5',  'transcribe_recording',          'a-pause',  'transcribe_pause_recording',  'transcribe_recording'),
    ('t-6',  'transcribe_recording',          'a-resume', 'transcribe_resume_recording', 'transcribe_recording'),
    ('t-7',  'transcribe_recording',          'a-note',   'transcribe_take_note',        'transcribe_recording'),
    ('t-8',  'transcribe_recording',          'a-mark',   'transcribe_bookmark',         'transcribe_recording'),
    ('t-9',  'transcribe_result',             'a-note',   'transcribe_take_note',        'transcribe_result'),
    ('t-10', 'transcribe_result',             'a-mark',   'transcribe_bookmark',         'transcribe_result'),
    ('t-11', 'transcribe_result',             'a-edit',   'transcribe_edit_summary',     'transcribe_result'),
    ('t-12', 'transcribe_result',             'a-export', 'transcribe_export_text',      'transcribe_result'),
    ('t-13', 'transcribe_result',             'a-start',  'transcribe_start_recording',  'transcribe_recording'),
    ('t-14', 'transcribe_result',             'a-url',    'transcribe_upload_url',       'transcribe_transcribing'),
    ('t-15', 'transcribe_result',             'a-file',   'transcribe_upload_file',      'transcribe_transcribing');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, icon_file_id) VALUES
    ('p-url',      'url',          'string', NULL,   'Link to the audio', NULL,       1, NULL),
    ('p-file',     'file_id',      'string', NULL,   'Audio file',        NULL,       1, NULL),
    ('p-time',     'timestamp_ms', 'number', '0',    'Position',          NULL,       1, NULL),
    ('p-note',     'text',         'string', NULL,   'Note',              NULL,       2, NULL),
    ('p-doc',      'doc',          'string', NULL,   'Summary',           NULL,       1, NULL),
    ('p-since',    'since_seq',    'number', '0',    'Version',           NULL,       2, NULL),
    ('p-target',   'target',       'array',  NULL,   'What to export',    NULL,       1, NULL),
    ('p-summary',  'summary',      'option', NULL,   'Summary',           'p-target', 1, NULL),
    ('p-text',     'transcript',   'option', NULL,   'Transcript',        'p-target', 2, NULL),
    ('p-audio',    'audio',        'option', NULL,   'Audio',             'p-target', 3, NULL),
    ('p-format',   'format',       'array',  'pdf',  'File format',       NULL,       2, NULL),
    ('p-pdf',      'pdf',          'option', 'pdf',  'PDF',               'p-format', 1, NULL),
    ('p-docx',     'docx',         'option', 'docx', 'Word',              'p-format', 2, NULL),
    ('p-md',       'md',           'option', 'md',   'Markdown',          'p-format', 3, NULL);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-url',    'p-url',    1, 1),
    ('ap-2', 'a-file',   'p-file',   1, 1),
    ('ap-3', 'a-note',   'p-time',   1, 1),
    ('ap-4', 'a-note',   'p-note',   1, 1),
    ('ap-5', 'a-mark',   'p-time',   1, 1),
    ('ap-6', 'a-edit',   'p-doc',    1, 1),
    ('ap-7', 'a-edit',   'p-since',  1, 1),
    ('ap-8', 'a-export', 'p-target', 1, 1),
    ('ap-9', 'a-export', 'p-format', 0, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('project-1', 'Meetings', '2026-03-01T09:00:00Z', '2026-03-01T09:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-03-01T09:00:00Z', '2026-03-01T09:30:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, created_at, updated_at) VALUES
    ('message-1', 'thread-1', 'transcribe', 'w-tr', 'transcribe_preview_no_content', 'tr-1', '2026-03-01T09:01:00Z', '2026-03-01T09:01:00Z'),
    ('message-2', 'thread-1', 'transcribe', 'w-tr', 'transcribe_recording',          'tr-2', '2026-03-01T09:02:00Z', '2026-03-01T09:10:00Z'),
    ('message-3', 'thread-1', 'transcribe', 'w-tr', 'transcribe_result',             'tr-3', '2026-03-01T09:03:00Z', '2026-03-01T09:29:00Z');
INSERT INTO transcribe_messages (id, content) VALUES
    ('tr-1', NULL),
    ('tr-2', '{"is_paused":false,"stream":{"ws_url":"wss://stt.example.org/live/tr-2","expected_encoding":"pcm_s16le","sample_rate":16000,"channels":1},"notes":[],"bookmarks":[{"id":"b-1","timestamp_ms":65000,"label":"Budget","text":"Budget discussion starts","created_at":"2026-03-01T09:05:00Z"}]}'),
    ('tr-3', '{"language":"en","segments":[{"id":"s-1","speaker_id":"spk-1","text":"Let us begin with the budget.","start_ms":0,"end_ms":2400,"is_final":true,"confidence":0.97}],"notes":[{"id":"n-1","timestamp_ms":1200,"text":"Ask about Q3","created_at":"2026-03-01T09:20:00Z"}],"bookmarks":[],"summary":"The budget was discussed.","seq":2,"audio_file_id":"file-audio-3","duration_ms":2400,"remote_updates":[{"seq":1,"update_b64":"AQI="},{"seq":2,"update_b64":"AwQ="}]}');
