-- A small local database for the example host: the scan-code widget with its
-- two states and actions, the options of the scan and export actions, and
-- two messages: a scanner preview, and a stored code with its short link.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-sc', 'scan_code');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-sc', 'scan_code');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-sc-1', 'w-sc', 'scan_code', 'preview_scanner'),
    ('s-sc-2', 'w-sc', 'scan_code', 'code_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-sc-initiate', 'initiate_scan_code',  'f-sc'),
    ('a-sc-store',    'store_scanned_code',  'f-sc'),
    ('a-sc-new',      'scan_new_code',       'f-sc'),
    ('a-sc-reveal',   'reveal_code_content', 'f-sc'),
    ('a-sc-export',   'export_code',         'f-sc');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-sc-1', 'w-sc', 'a-sc-store',  'CORE'),
    ('wa-sc-2', 'w-sc', 'a-sc-new',    'CORE'),
    ('wa-sc-3', 'w-sc', 'a-sc-reveal', 'CORE'),
    ('wa-sc-4', 'w-sc', 'a-sc-export', 'FOLLOW_UP');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-sc-0', NULL,              'a-sc-initiate', 'initiate_scan_code',  'preview_scanner'),
    ('t-sc-1', 'preview_scanner', 'a-sc-store',    'store_scanned_code',  'code_result'),
    ('t-sc-2', 'code_result',     'a-sc-new',      'scan_new_code',       'preview_scanner'),
    ('t-sc-3', 'code_result',     'a-sc-reveal',   'reveal_code_content', 'code_result'),
    ('t-sc-4', 'code_result',     'a-sc-export',   'export_code',         'code_result');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order) VALUES
    ('p-sc-items',  'scanned_items',         'array',  NULL,      'Scanned codes', NULL,          1),
    ('p-sc-kind',   'code_content_type',     'array',  NULL,      'Kind',          NULL,          2),
    ('p-sc-kind-1', 'qr',                    'option', NULL,      'QR code',       'p-sc-kind',   1),
    ('p-sc-kind-2', 'barcode',               'option', NULL,      'Barcode',       'p-sc-kind',   2),
    ('p-sc-enc',    'barcode_encoding_type', 'array',  NULL,      'Encoding',      NULL,          3),
    ('p-sc-enc-1',  'ean13',                 'option', 'EAN_13',  NULL,            'p-sc-enc',    1),
    ('p-sc-enc-2',  'code128',               'option', 'CODE_128', NULL,           'p-sc-enc',    2),
    ('p-sc-fmt',    'export_format',         'array',  NULL,      'Format',        NULL,          1),
    ('p-sc-fmt-1',  'png',                   'option', 'PNG',     NULL,            'p-sc-fmt',    1),
    ('p-sc-fmt-2',  'svg',                   'option', 'SVG',     NULL,            'p-sc-fmt',    2),
    ('p-sc-size',   'export_size',           'array',  NULL,      'Size',          NULL,          2),
    ('p-sc-size-1', 'small',                 'option', 'S',       NULL,            'p-sc-size',   1),
    ('p-sc-size-2', 'large',                 'option', 'L',       NULL,            'p-sc-size',   2);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-sc-1', 'a-sc-store',  'p-sc-items', 1, 1),
    ('ap-sc-2', 'a-sc-store',  'p-sc-kind',  0, 1),
    ('ap-sc-3', 'a-sc-store',  'p-sc-enc',   0, 1),
    ('ap-sc-4', 'a-sc-new',    'p-sc-kind',  0, 1),
    ('ap-sc-5', 'a-sc-new',    'p-sc-enc',   0, 1),
    ('ap-sc-6', 'a-sc-export', 'p-sc-fmt',   1, 1),
    ('ap-sc-7', 'a-sc-export', 'p-sc-size',  1, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('scan-project-1', 'Scans', '2026-04-01T08:00:00Z', '2026-04-01T08:05:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('scan-thread-1', 'scan-project-1', '2026-04-01T08:00:00Z', '2026-04-01T08:05:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('scan-message-1', 'scan-thread-1', 'scan_code', 'w-sc', 'preview_scanner', '2026-04-01T08:01:00Z', '2026-04-01T08:01:00Z'),
    ('scan-message-2', 'scan-thread-1', 'scan_code', 'w-sc', 'code_result',     '2026-04-01T08:02:00Z', '2026-04-01T08:03:00Z');

INSERT INTO shortened_urls (id, original_url, public_url, short_code) VALUES
    ('scan-link-1', 'https://example.com/menu', 'https://s.example/m3nu', 'm3nu');
INSERT INTO qr_code_messages (id, message_id, generation_status, file_id, thumbnail_file_id, shortened_url_id) VALUES
    ('scan-code-1', 'scan-message-2', 'READY', 'scan-file-1', 'scan-thumb-1', 'scan-link-1');
