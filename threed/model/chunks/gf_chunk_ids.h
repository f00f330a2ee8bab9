#pragma once
// Identifiers of every chunk kind the model engine's readers and writers use. A container is a
// chunk whose payload holds child chunks; where a kind lives is noted beside it.

enum : unsigned short {
    // Ends a child list; always 6 bytes long.
    GF_CHUNK_TERMINATOR = 0x0000,
    // Frame information: 4 signed 32-bit values and a u16 frame index (length 24), inside 0x6770.
    GF_CHUNK_FRAME_INFO = 0x0002,

    // Model store (file root): name string, then one model group chunk per group.
    GF_CHUNK_MODEL_STORE = 0x1000,
    // Content of a model group: u16 model count, then the action frames 0x6706.
    GF_CHUNK_MODEL_GROUP_CONTENT = 0x2100,
    // Model groups of the store. Any non-zero id can name a group; these two are the known ones.
    GF_CHUNK_GROUP_CAR_SYMBOL = 0x2110,
    GF_CHUNK_GROUP_LANDMARKS = 0x2170,

    // Model data: materials 0xaaaa and named objects 0x4000 (inside 0x6770 or at the file root).
    GF_CHUNK_MODEL_DATA = 0x3d3d,
    // Named object: name string (at most 64 characters), then mesh chunks.
    GF_CHUNK_NAMED_OBJECT = 0x4000,

    // Meshes (containers) and their parts.
    GF_CHUNK_RIGID_MESH = 0x4100,
    GF_CHUNK_MESH_POINTS = 0x4110,
    // u16 count, the face records, then a terminator chunk.
    GF_CHUNK_MESH_FACES = 0x4120,
    GF_CHUNK_MESH_VERTEX_COLORS = 0x4130,
    GF_CHUNK_MESH_TEXTURE_COORDS = 0x4140,
    GF_CHUNK_MESH_COLOR_MATERIAL = 0x4165,
    GF_CHUNK_SKIN_BONE = 0x4180,
    // Node tree of a skin bone (nodes 0xb051).
    GF_CHUNK_SKIN_BONE_NODES = 0x4181,
    GF_CHUNK_SKINNED_MESH = 0x4200,

    // Frames, node collections, action frames and node frames.
    // A frame of an action frame or node frame; its content is a frame file 0x6770 or model data.
    GF_CHUNK_FRAME = 0x6704,
    // Node collection; its nested collections are 0x6705 again.
    GF_CHUNK_NODE_COLLECTION = 0x6705,
    // Action frame: one model's information, frame, materials, texture maps and node collections.
    GF_CHUNK_ACTION_FRAME = 0x6706,
    // Node frame (file root of node frame files): children 0x6704 and 0x670a.
    GF_CHUNK_NODE_FRAME = 0x6707,
    // Action frame information: u16, u16, name string, u16 collection count, the collections.
    GF_CHUNK_ACTION_FRAME_INFO = 0x6708,
    // Node collection container (file root of collection container files): children 0x670a.
    GF_CHUNK_NODE_COLLECTION_CONTAINER = 0x6709,
    // In a node frame the node tree (nodes 0xb051); in a collection container one collection.
    GF_CHUNK_NODE_TREE = 0x670a,
    // Material references of an action frame: u16 count, then the reference chunks 0xa400.
    GF_CHUNK_MATERIAL_REFERENCES = 0x670b,
    // Material container of an action frame (content as 0xaaaa).
    GF_CHUNK_ACTION_MATERIALS = 0x670c,
    // Texture maps of an action frame: u16 count, then the texture maps 0xa101.
    GF_CHUNK_ACTION_TEXTURE_MAPS = 0x670d,
    // Frame file (file root or inside 0x6704): 0x0002 and 0x3d3d.
    GF_CHUNK_FRAME_FILE = 0x6770,

    // Scene projects.
    GF_CHUNK_SCENE_PROJECT = 0x7000,
    // Action frame data list: action frames 0x6706, then a terminator.
    GF_CHUNK_ACTION_FRAME_LIST = 0x7001,
    // Scene material textures: u16 count, then texture maps 0xa101.
    GF_CHUNK_SCENE_MATERIAL_TEXTURES = 0x7002,
    // Scene draw-frame data: u16 count, then node references.
    GF_CHUNK_SCENE_DRAW_FRAME_DATA = 0x7003,
    GF_CHUNK_SCENE_ACTION_FRAMES = 0x7010,
    GF_CHUNK_SCENE_DRAW_FRAMES = 0x7030,

    // Material parts (inside 0xafff).
    // u16; length 8.
    GF_CHUNK_MATERIAL_ID = 0xa001,
    // 4 colours of 4 bytes and a float power.
    GF_CHUNK_MATERIAL_COLORS = 0xa002,
    // u32; length 10.
    GF_CHUNK_MATERIAL_MODE = 0xa041,
    // u16 count, then texture maps 0xa101.
    GF_CHUNK_MATERIAL_TEXTURE_MAPS = 0xa100,

    // Texture maps: a texture file 0xa104 first, then 0xa109 to 0xa10c.
    GF_CHUNK_TEXTURE_MAP = 0xa101,
    // Parts of a texture file 0xa104. The id is u16 (length 8); 0xa103 is skipped by readers.
    GF_CHUNK_TEXTURE_ID = 0xa102,
    GF_CHUNK_TEXTURE_RESERVED = 0xa103,
    GF_CHUNK_TEXTURE_FILE = 0xa104,
    GF_CHUNK_TEXTURE_FILE_NAME = 0xa105,
    // u32 size, then size bytes.
    GF_CHUNK_TEXTURE_CONTENT = 0xa106,
    GF_CHUNK_TEXTURE_SECOND_NAME = 0xa107,
    GF_CHUNK_TEXTURE_SECOND_CONTENT = 0xa108,
    // u32 size (28), then the 28-byte record; length 38.
    GF_CHUNK_TEXTURE_STAGE_STATES = 0xa109,
    // Animated texture, texture factor and pixel shader data.
    GF_CHUNK_IFL_ANI_TEX = 0xa10a,
    GF_CHUNK_UV_ANI_TEX = 0xa10b,
    GF_CHUNK_TEXTURE_FACTOR = 0xa10c,
    GF_CHUNK_PIXEL_SHADER = 0xa10d,

    // Material references of an action frame (inside 0x670b).
    GF_CHUNK_MATERIAL_REFERENCE_A400 = 0xa400,
    GF_CHUNK_MATERIAL_REFERENCE_A401 = 0xa401,
    GF_CHUNK_MATERIAL_REFERENCE_A402 = 0xa402,

    // Materials.
    // Material container (inside 0x3d3d and 0x670c): 0xabbb and 0xaccc.
    GF_CHUNK_MATERIAL_CONTAINER = 0xaaaa,
    // Main material: u16 reference index, then one material 0xafff.
    GF_CHUNK_MAIN_MATERIAL = 0xabbb,
    // Sub-material list: materials 0xafff.
    GF_CHUNK_SUB_MATERIALS = 0xaccc,
    // Material: 0xa001, 0xa002, 0xa041, 0xa100, 0xa10d.
    GF_CHUNK_MATERIAL = 0xafff,

    // Nodes of node trees, by the kind of their node data.
    GF_CHUNK_NODE_AMBIENT = 0xb001,
    GF_CHUNK_NODE_OBJECT = 0xb002,
    GF_CHUNK_NODE_CAMERA = 0xb003,
    GF_CHUNK_NODE_NO_DATA_B004 = 0xb004,
    GF_CHUNK_NODE_LIGHT = 0xb005,
    GF_CHUNK_NODE_NO_DATA_B006 = 0xb006,
    GF_CHUNK_NODE_NO_DATA_B007 = 0xb007,
    GF_CHUNK_NODE_LIGHT_B00C = 0xb00c,

    // Parts of node data 0xb050.
    // Name string (at most 64 characters).
    GF_CHUNK_NODE_DATA_NAME = 0xb011,
    // Recognised and skipped by the object node data reader: 0xb012, 0xb014 to 0xb01f, 0xb023.
    GF_CHUNK_NODE_DATA_SKIPPED_B012 = 0xb012,
    GF_CHUNK_NODE_DATA_SKIPPED_FIRST = 0xb014,
    GF_CHUNK_NODE_DATA_SKIPPED_LAST = 0xb01f,
    GF_CHUNK_NODE_DATA_SKIPPED_B023 = 0xb023,
    // Fixed values (object: pivot, visibility, three matrices; UV animation: 7 floats).
    GF_CHUNK_NODE_DATA_FIXED = 0xb013,
    // Key tracks.
    GF_CHUNK_TRACK_VISIBILITY = 0xb020,
    GF_CHUNK_TRACK_MATRIX = 0xb021,
    GF_CHUNK_TRACK_POSITION = 0xb022,
    GF_CHUNK_TRACK_ROTATION = 0xb024,
    GF_CHUNK_TRACK_SCALE = 0xb025,
    GF_CHUNK_TRACK_LIGHT = 0xb02d,
    GF_CHUNK_TRACK_AMBIENT = 0xb02e,
    GF_CHUNK_TRACK_IFL_ANI_TEX = 0xb02f,
    GF_CHUNK_TRACK_UV_ANI_TEX = 0xb030,
    GF_CHUNK_TRACK_TEXTURE_FACTOR = 0xb031,
    // Pixel shader data and its key track.
    GF_CHUNK_TRACK_PIXEL_SHADER = 0xb032,
    GF_CHUNK_TRACK_CAMERA = 0xb033,

    // Node data (container), inside nodes and 0xa10a to 0xa10d.
    GF_CHUNK_NODE_DATA = 0xb050,
    // Node of a node tree (container), inside 0x4181 and 0x670a.
    GF_CHUNK_NODE = 0xb051,
    // Node header, and node name with three u16 values, inside the node chunks 0xb001 to 0xb00c.
    GF_CHUNK_NODE_HEADER = 0xb052,
    GF_CHUNK_NODE_NAME = 0xb053,

    // Records of node data.
    // Ambient colour, 4 bytes; length 10.
    GF_CHUNK_AMBIENT_COLOR = 0xc000,
    // Light record, 104 bytes; length 110.
    GF_CHUNK_LIGHT_RECORD = 0xc010,
    // Camera record, 52 bytes; length 58.
    GF_CHUNK_CAMERA_RECORD = 0xc020,
};
