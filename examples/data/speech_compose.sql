-- A small local database for the example host: the speech compose widget
-- with its three states, the actions of the composer without text and of
-- the result, option trees for the player, the voice catalogue, the filter
-- dimensions and the audio format (the other inputs take their built-in
-- descriptions), and one speech message reading a writer document aloud.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-sc', 'speech_compose'), ('f-aw', 'ai_writer');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-sc', 'speech_compose');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-sc', 'speech_compose', 'speech_preview_no_content'),
    ('s-2', 'w-sc', 'speech_compose', 'speech_preview_with_content'),
    ('s-3', 'w-sc', 'speech_compose', 'speech_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-update-text', 'writer_update_text', 'f-aw'),
    ('a-upload-file', 'writer_upload_file', 'f-aw'),
    ('a-upload-url', 'writer_upload_url', 'f-aw'),
    ('a-generate-text', 'writer_generate_text', 'f-aw'),
    ('a-generate-reply', 'writer_generate_reply', 'f-aw'),
    ('a-proofread', 'writer_proofread', 'f-aw'),
    ('a-player', 'speech_player_update', 'f-sc'),
    ('a-voice', 'speech_update_voice', 'f-sc'),
    ('a-export-text', 'writer_export_text', 'f-aw'),
    ('a-filter', 'speech_get_voice_filter_values', 'f-sc'),
    ('a-export-audio', 'speech_export_audio', 'f-sc'),
    ('a-edit-text', 'writer_edit_text', 'f-aw'),
    ('a-create-new-text', 'writer_create_new_text', 'f-aw');

INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1', 'w-sc', 'a-update-text', 'CORE'),
    ('wa-2', 'w-sc', 'a-upload-file', 'CORE'),
    ('wa-3', 'w-sc', 'a-upload-url', 'CORE'),
    ('wa-4', 'w-sc', 'a-generate-text', 'CORE'),
    ('wa-5', 'w-sc', 'a-generate-reply', 'CORE'),
    ('wa-6', 'w-sc', 'a-proofread', 'CORE'),
    ('wa-7', 'w-sc', 'a-player', 'CORE'),
    ('wa-8', 'w-sc', 'a-voice', 'CORE'),
    ('wa-9', 'w-sc', 'a-export-text', 'CORE'),
    ('wa-10', 'w-sc', 'a-filter', 'CORE'),
    ('wa-11', 'w-sc', 'a-export-audio', 'FOLLOW_UP'),
    ('wa-12', 'w-sc', 'a-edit-text', 'FOLLOW_UP'),
    ('wa-13', 'w-sc', 'a-create-new-text', 'FOLLOW_UP');

INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1', 'speech_preview_no_content', 'a-update-text', 'writer_update_text', 'speech_preview_with_content'),
    ('t-2', 'speech_preview_no_content', 'a-upload-file', 'writer_upload_file', 'speech_preview_with_content'),
    ('t-3', 'speech_preview_no_content', 'a-upload-url', 'writer_upload_url', 'speech_preview_with_content'),
    ('t-4', 'speech_preview_no_content', 'a-generate-text', 'writer_generate_text', 'speech_preview_with_content'),
    ('t-5', 'speech_preview_no_content', 'a-generate-reply', 'writer_generate_reply', 'speech_preview_with_content'),
    ('t-6', 'speech_preview_no_content', 'a-proofread', 'writer_proofread', 'speech_preview_with_content'),
    ('t-7', 'speech_result', 'a-player', 'speech_player_update', 'speech_result'),
    ('t-8', 'speech_result', 'a-voice', 'speech_update_voice', 'speech_result'),
    ('t-9', 'speech_result', 'a-export-text', 'writer_export_text', 'speech_result'),
    ('t-10', 'speech_result', 'a-filter', 'speech_get_voice_filter_values', 'speech_result'),
    ('t-11', 'speech_result', 'a-export-audio', 'speech_export_audio', 'speech_result'),
    ('t-12', 'speech_result', 'a-edit-text', 'writer_edit_text', 'speech_preview_with_content'),
    ('t-13', 'speech_result', 'a-create-new-text', 'writer_create_new_text', 'speech_preview_no_content');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order) VALUES
    ('p-action', 'player_action', 'options', NULL, 'Player', NULL, 1),
    ('p-play', 'play', 'option', 'play', 'Play', 'p-action', 1),
    ('p-pause', 'pause', 'option', 'pause', 'Pause', 'p-action', 2),
    ('p-speed', 'speed', 'options', NULL, 'Speed', NULL, 2),
    ('p-speed-1', 'normal', 'option', '1.0', 'Normal', 'p-speed', 1),
    ('p-speed-2', 'fast', 'option', '1.15', 'Fast', 'p-speed', 2),
    ('p-language', 'language', 'text', NULL, 'Language', NULL, 1),
    ('p-lang-1', 'en-GB', 'option', 'en-GB', 'English (UK)', 'p-language', 1),
    ('p-lang-2', 'fr-FR', 'option', 'fr-FR', 'Français', 'p-language', 2),
    ('p-voice', 'voice', 'text', NULL, 'Voice', NULL, 2),
    ('p-filter', 'filter_key', 'options', NULL, 'Filter', NULL, 1),
    ('p-filter-1', 'voice', 'option', 'voice', 'Voice', 'p-filter', 1),
    ('p-filter-2', 'language', 'option', 'language', 'Language', 'p-filter', 2),
    ('p-format', 'audio_format', 'options', NULL, 'Format', NULL, 1),
    ('p-format-1', 'mp3', 'option', 'mp3', 'MP3', 'p-format', 1);

INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-player', 'p-action', 1, 1),
    ('ap-2', 'a-player', 'p-speed', 0, 1),
    ('ap-3', 'a-voice', 'p-voice', 1, 1),
    ('ap-4', 'a-voice', 'p-language', 0, 1),
    ('ap-5', 'a-filter', 'p-filter', 1, 1),
    ('ap-6', 'a-export-audio', 'p-format', 1, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('project-1', 'Podcast', '2026-04-01T08:00:00Z', '2026-04-01T08:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-04-01T09:00:00Z', '2026-04-01T09:30:00Z'),
    ('writer-thread-1', 'project-1', '2026-04-01T09:00:00Z', '2026-04-01T09:00:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('speech-message-1', 'thread-1', 'speech_compose', 'w-sc', 'speech_result', '2026-04-01T10:00:00Z', '2026-04-01T10:05:00Z'),
    ('writer-message-1', 'writer-thread-1', 'ai_writer', NULL, NULL, '2026-04-01T09:10:00Z', '2026-04-01T09:20:00Z');
INSERT INTO speech_compose_messages (id, message_id, audio_file_id, ai_writer_thread_id) VALUES
    ('sc-1', 'speech-message-1', 'audio-file-1', 'writer-thread-1');
INSERT INTO ai_writer_messages (id, message_id, selected_model) VALUES ('aw-1', 'writer-message-1', 'gpt-4o');
INSERT INTO ai_writer_docs (id, message_id, snapshot_b64, snapshot_seq, latest_seq) VALUES
    ('doc-1', 'writer-message-1', 'U05BUA==', 3, 5);
INSERT INTO ai_writer_suggestions (id, message_id, block_id, range_start, range_length, type, message, status) VALUES
    ('sg-1', 'writer-message-1', 'block-1', 0, 5, 'clarity', 'Start with the point', 'open');
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('mp-1', 'speech-message-1', 'p-voice', 'aria'),
    ('mp-2', 'speech-message-1', 'p-language', 'en-GB');
