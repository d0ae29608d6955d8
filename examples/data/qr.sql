-- A small local database for the example host: the QR widget with its
-- states and actions, a short content and style option tree, and one QR
-- code message that already has content.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-qr', 'create_qr_code');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-qr', 'qr_create_code');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-qr', 'qr_create_code', 'qr_code_preview_no_content'),
    ('s-2', 'w-qr', 'qr_create_code', 'qr_code_preview_with_content'),
    ('s-3', 'w-qr', 'qr_create_code', 'qr_code_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-content', 'update_qr_content', 'f-qr'),
    ('a-style',   'update_qr_style',   'f-qr'),
    ('a-reveal',  'reveal_qr_content', 'f-qr'),
    ('a-publish', 'publish_qr',        'f-qr');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1', 'w-qr', 'a-content', 'CORE'),
    ('wa-2', 'w-qr', 'a-style',   'CORE'),
    ('wa-3', 'w-qr', 'a-reveal',  'CORE'),
    ('wa-4', 'w-qr', 'a-publish', 'CORE');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1', 'qr_code_preview_no_content',   'a-content', 'update_qr_content', 'qr_code_preview_with_content'),
    ('t-2', 'qr_code_preview_no_content',   'a-style',   'update_qr_style',   'qr_code_preview_no_content'),
    ('t-3', 'qr_code_preview_with_content', 'a-content', 'update_qr_content', 'qr_code_preview_with_content'),
    ('t-4', 'qr_code_preview_with_content', 'a-style',   'update_qr_style',   'qr_code_preview_with_content'),
    ('t-5', 'qr_code_preview_with_content', 'a-reveal',  'reveal_qr_content', 'qr_code_preview_with_content'),
    ('t-6', 'qr_code_preview_with_content', 'a-publish', 'publish_qr',        'qr_code_result');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, icon_file_id) VALUES
    ('p-kind',  'code_content_type', 'select', NULL,      'Content type', NULL,     1, NULL),
    ('p-url',   'url',               'option', NULL,      'Website',      'p-kind', 1, 'icon-url'),
    ('p-link',  'url',               'string', NULL,      'Link',         'p-url',  1, NULL),
    ('p-style', 'style_type',        'group',  NULL,      'Style',        NULL,     1, NULL),
    ('p-std',   'style_type_standard', 'group', NULL,     'Standard',     'p-style', 1, NULL),
    ('p-color', 'code_color',        'group',  NULL,      'Colour',       'p-std',  1, NULL),
    ('p-black', 'black',             'color',  '#000000', 'Black',        'p-color', 1, NULL),
    ('p-blue',  'blue',              'color',  '#1E40AF', 'Blue',         'p-color', 2, '#1E40AF');
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-content', 'p-kind',  1, 1),
    ('ap-2', 'a-style',   'p-style', 1, 1);

INSERT INTO kiv_velk_core_projects (id, created_at, updated_at) VALUES
    ('project-1', '2026-03-01T09:00:00Z', '2026-03-01T09:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-03-01T09:00:00Z', '2026-03-01T09:05:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, created_at, updated_at) VALUES
    ('message-1', 'thread-1', 'qr_create_code', 'w-qr', 'qr_code_preview_with_content', 'qr-1',
     '2026-03-01T09:01:00Z', '2026-03-01T09:04:00Z');
INSERT INTO qr_code_messages (id, message_id, generation_status, file_id, thumbnail_file_id) VALUES
    ('qr-1', 'message-1', 'READY', 'file-qr-1', 'thumb-qr-1');
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('mp-1', 'message-1', 'p-kind',  'url'),
    ('mp-2', 'message-1', 'p-link',  'https://example.com/menu'),
    ('mp-3', 'message-1', 'p-color', '#1E40AF');
