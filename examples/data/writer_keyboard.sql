-- A small local database for the example host: the writer keyboard's widget
-- with its three states, the settings and compose parameters, two languages
-- and one message per state.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-wk', 'writer_keyboard');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-wk', 'writer_keyboard');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-wk', 'writer_keyboard', 'writer_keyboard_onboarding'),
    ('s-2', 'w-wk', 'writer_keyboard', 'writer_keyboard_settings'),
    ('s-3', 'w-wk', 'writer_keyboard', 'writer_keyboard_compose');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-load',   'writer_keyboard_load_settings',   'f-wk'),
    ('a-update', 'writer_keyboard_setting_update',  'f-wk'),
    ('a-regen',  'writer_keyboard_text_regenerate', 'f-wk');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1', 'w-wk', 'a-load',   'CORE'),
    ('wa-2', 'w-wk', 'a-update', 'CORE'),
    ('wa-3', 'w-wk', 'a-regen',  'CORE');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1', 'writer_keyboard_onboarding', 'a-load',   'writer_keyboard_load_settings',   'writer_keyboard_settings'),
    ('t-2', 'writer_keyboard_settings',   'a-update', 'writer_keyboard_setting_update',  'writer_keyboard_settings'),
    ('t-3', 'writer_keyboard_compose',    'a-regen',  'writer_keyboard_text_regenerate', 'writer_keyboard_compose');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order) VALUES
    ('p-add',    'add_keyboard_video_file_id',      'string',  'file-add',    NULL,             NULL,      1),
    ('p-select', 'select_keyboard_video_file_id',   'string',  'file-select', NULL,             NULL,      2),
    ('p-allow',  'allow_full_access_image_file_id', 'string',  'file-allow',  NULL,             NULL,      3),
    ('p-lang',   'writer_keyboard_language',        'options', 'en-US',       'Language',       NULL,      4),
    ('p-layout', 'writer_keyboard_layout',          'options', 'qwerty',      'Keyboard Layout', NULL,     5),
    ('p-qwerty', 'qwerty',                          'option',  'qwerty',      'QWERTY',         'p-layout', 1),
    ('p-azerty', 'azerty',                          'option',  'azerty',      'AZERTY',         'p-layout', 2),
    ('p-emoji',  'writer_keyboard_emoji',           'boolean', 'true',        NULL,             NULL,      6),
    ('p-sound',  'writer_keyboard_sound_feedback',  'boolean', 'false',       NULL,             NULL,      7),
    ('p-regen',  'writer_keyboard_regen_type',      'options', NULL,          NULL,             NULL,      8),
    ('p-proof',  'proofread',                       'option',  'proofread',   'Proofread',      'p-regen', 1),
    ('p-reply',  'reply',                           'option',  'reply',       'Reply',          'p-regen', 2),
    ('p-rewrite','rewrite',                         'option',  'rewrite',     'Rewrite',        'p-regen', 3),
    ('p-text',   'writer_keyboard_user_text',       'string',  NULL,          NULL,             NULL,      9),
    ('p-mode',   'writer_keyboard_regen_mode',      'string',  NULL,          NULL,             NULL,      NULL),
    ('p-texts',  'writer_keyboard_generated_texts', 'string',  NULL,          NULL,             NULL,      NULL);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1',  'a-load',   'p-add',    1, 1),
    ('ap-2',  'a-load',   'p-select', 1, 1),
    ('ap-3',  'a-load',   'p-allow',  1, 1),
    ('ap-4',  'a-load',   'p-lang',   0, 1),
    ('ap-5',  'a-load',   'p-layout', 0, 1),
    ('ap-6',  'a-update', 'p-lang',   0, 1),
    ('ap-7',  'a-update', 'p-layout', 0, 1),
    ('ap-8',  'a-update', 'p-emoji',  0, 1),
    ('ap-9',  'a-update', 'p-sound',  0, 1),
    ('ap-10', 'a-regen',  'p-lang',   0, 1),
    ('ap-11', 'a-regen',  'p-layout', 0, 1),
    ('ap-12', 'a-regen',  'p-regen',  1, 1),
    ('ap-13', 'a-regen',  'p-text',   1, 1);

INSERT INTO kiv_user_core_languages (code, bcp_47, name_us, name_origin, is_keyboard_layout_supported, is_active) VALUES
    ('en', 'en-US', 'English', 'English', 1, 1),
    ('fr', 'fr-FR', 'French',  'Français', 1, 1);

INSERT INTO kiv_velk_core_projects (id, created_at, updated_at) VALUES
    ('project-1', '2026-04-01T08:00:00Z', '2026-04-01T08:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-04-01T08:00:00Z', '2026-04-01T08:00:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('keyboard-onboarding', 'thread-1', 'writer_keyboard', 'w-wk', 'writer_keyboard_onboarding', '2026-04-01T08:01:00Z', '2026-04-01T08:01:00Z'),
    ('keyboard-settings',   'thread-1', 'writer_keyboard', 'w-wk', 'writer_keyboard_settings',   '2026-04-01T08:02:00Z', '2026-04-01T08:03:00Z'),
    ('keyboard-compose',    'thread-1', 'writer_keyboard', 'w-wk', 'writer_keyboard_compose',    '2026-04-01T08:04:00Z', '2026-04-01T08:05:00Z');
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('mp-1', 'keyboard-settings', 'p-lang',  'fr-FR'),
    ('mp-2', 'keyboard-settings', 'p-sound', 'true'),
    ('mp-3', 'keyboard-compose',  'p-mode',  'proofread'),
    ('mp-4', 'keyboard-compose',  'p-texts', '["Their meeting is at noon."]');
