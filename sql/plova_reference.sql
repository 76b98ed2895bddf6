-- Reference data of the application database.
-- Published values are entered as published. Values derived from published ones are
-- computed as noted. Every value chosen because the published one was not at hand is
-- marked "provisional" in the comment line above its row or group; check those before
-- relying on results.
-- After the rows of each table, its row in ReferenceData repeats that tag as the
-- table's status (a table with any provisional value is provisional), with the
-- reference-data version of its rows. Whatever applies this file writes the row
-- counts and checksums.

-- Crops: CropNr orders the offered crops (1 to 25); 26 and above are drift-calculator
-- crops only. CropID equals CropNr ("Cereals, spring" must be 4).
-- provisional: crop list, drift classes, air-blast flags and crop-to-bank distances
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (1, 'Cereals, winter', 'cereals_winter', 1, 0.5, 1, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (2, 'Citrus', 'citrus', 3, 3.0, 2, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (3, 'Cotton', 'cotton', 1, 0.5, 3, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (4, 'Cereals, spring', 'cereals_spring', 1, 0.5, 4, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (5, 'Field beans', 'field_beans', 1, 0.5, 5, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (6, 'Grass / alfalfa', 'grass_alfalfa', 1, 0.5, 6, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (7, 'Hops', 'hops', 6, 3.0, 7, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (8, 'Legumes', 'legumes', 1, 0.5, 8, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (9, 'Maize', 'maize', 1, 0.5, 9, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (10, 'Oil seed rape, spring', 'oilseed_rape_spring', 1, 0.5, 10, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (11, 'Oil seed rape, winter', 'oilseed_rape_winter', 1, 0.5, 11, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (12, 'Olives', 'olives', 3, 3.0, 12, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (13, 'Pome/stone fruit, early applns', 'pome_stone_fruit_early', 2, 3.0, 13, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (14, 'Pome/stone fruit, late applns', 'pome_stone_fruit_late', 3, 3.0, 14, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (15, 'Potatoes', 'potatoes', 1, 0.8, 15, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (16, 'Soybeans', 'soybeans', 1, 0.5, 16, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (17, 'Sugar beets', 'sugar_beets', 1, 0.5, 17, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (18, 'Sunflowers', 'sunflowers', 1, 0.5, 18, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (19, 'Tobacco', 'tobacco', 1, 0.5, 19, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (20, 'Vegetables, bulb', 'vegetables_bulb', 1, 0.8, 20, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (21, 'Vegetables, fruiting', 'vegetables_fruiting', 1, 0.8, 21, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (22, 'Vegetables, leafy', 'vegetables_leafy', 1, 0.8, 22, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (23, 'Vegetables, root', 'vegetables_root', 1, 0.8, 23, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (24, 'Vines, early applns', 'vines_early', 4, 3.0, 24, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (25, 'Vines, late applns', 'vines_late', 5, 3.0, 25, 'YES');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (26, 'Application, aerial', 'application_aerial', 7, 5.0, 26, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (27, 'Application, hand (crop < 50 cm)', 'application_hand_low', 1, 0.5, 27, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (28, 'Application, hand (crop > 50 cm)', 'application_hand_high', 5, 3.0, 28, 'NO');
INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, AirBlast) VALUES (29, 'No drift (incorp or seed trtmt)', 'no_drift', 8, 0.5, 29, 'NO');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikCrops', 'provisional', 1, 'Drift classes and crop-to-bank distances set the drift deposition of every run.');

-- provisional: neutral station captions, one station per scenario
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (1, 'Station D1');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (2, 'Station D2');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (3, 'Station D3');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (4, 'Station D4');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (5, 'Station D5');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (6, 'Station D6');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (7, 'Station R1');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (8, 'Station R2');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (9, 'Station R3');
INSERT INTO MeteoStations (MeteoStationID, Caption) VALUES (10, 'Station R4');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('MeteoStations', 'provisional', 1, 'Captions only: no computed value depends on them.');

-- Type 2 gives the water depth 0.3 m used for drift concentrations, every other type 1.0 m.
-- provisional: captions
INSERT INTO HydrologyType (HydrologyTypeID, Caption) VALUES (1, 'constant water depth');
INSERT INTO HydrologyType (HydrologyTypeID, Caption) VALUES (2, 'variable water depth');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('HydrologyType', 'provisional', 1, 'Captions only: no computed value depends on them.');

-- One water layer per location (same caption, same identifier) and three generic ones
-- for the drift calculator.
-- provisional: widths, lengths and bank-to-water distances
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (1, 'D1_Ditch', 2, 1, 100, 0.5);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (2, 'D1_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (3, 'D2_Ditch', 2, 1, 100, 0.5);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (4, 'D2_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (5, 'D3_Ditch', 2, 1, 100, 0.5);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (6, 'D4_Pond', 1, 30, 30, 3.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (7, 'D4_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (8, 'D5_Pond', 1, 30, 30, 3.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (9, 'D5_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (10, 'D6_Ditch', 2, 1, 100, 0.5);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (11, 'R1_Pond', 1, 30, 30, 3.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (12, 'R1_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (13, 'R2_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (14, 'R3_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (15, 'R4_Stream', 2, 1, 100, 1.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (16, 'orbik_ditch', 2, 1, 100, 0.5);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (17, 'orbik_pond', 1, 30, 30, 3.0);
INSERT INTO WaterLayer (WaterLayerID, Caption, HydrologyTypeID, Width, TotalLength, DistanceBankWater) VALUES (18, 'orbik_stream', 2, 1, 100, 1.0);
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('WaterLayer', 'provisional', 1, 'Widths and bank-to-water distances set the drift deposition and mass loading of every run.');

-- Location identifiers are fixed: the simulation periods of the runs rely on them.
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (1, 'D1_Ditch', 'YES', 1, 1);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (2, 'D1_Stream', 'YES', 1, 2);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (3, 'D2_Ditch', 'YES', 2, 3);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (4, 'D2_Stream', 'YES', 2, 4);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (5, 'D3_Ditch', 'YES', 3, 5);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (6, 'D4_Pond', 'YES', 4, 6);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (7, 'D4_Stream', 'YES', 4, 7);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (8, 'D5_Pond', 'YES', 5, 8);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (9, 'D5_Stream', 'YES', 5, 9);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (10, 'D6_Ditch', 'YES', 6, 10);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (11, 'R1_Pond', 'YES', 7, 11);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (12, 'R1_Stream', 'YES', 7, 12);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (13, 'R2_Stream', 'YES', 8, 13);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (14, 'R3_Stream', 'YES', 9, 14);
INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, WaterLayerID) VALUES (15, 'R4_Stream', 'YES', 10, 15);
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('Locations', 'published', 1, NULL);

INSERT INTO LateralEntryType (TypeID, Caption) VALUES (1, 'drainage');
INSERT INTO LateralEntryType (TypeID, Caption) VALUES (2, 'runoff');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('LateralEntryType', 'published', 1, NULL);

-- Crops per scenario location. The first row of a crop at a location is its first
-- crop of the season; a second-crop row follows it directly. Emergence in 1999;
-- harvest in 1999, or in 2000 when it falls after the new year.
-- provisional: crops per scenario, emergence and harvest dates, irrigation
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 1, '1st', 'D1', 1, DATE '1999-10-20', DATE '2000-08-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 4, '1st', 'D1', 1, DATE '1999-04-05', DATE '1999-08-20', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 6, '1st', 'D1', 1, DATE '1999-03-15', DATE '1999-10-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 10, '1st', 'D1', 1, DATE '1999-04-15', DATE '1999-08-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 11, '1st', 'D1', 1, DATE '1999-09-05', DATE '2000-07-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 5, '1st', 'D1', 1, DATE '1999-04-15', DATE '1999-08-20', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (1, 8, '1st', 'D1', 1, DATE '1999-04-15', DATE '1999-08-20', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 1, '1st', 'D1', 1, DATE '1999-10-20', DATE '2000-08-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 4, '1st', 'D1', 1, DATE '1999-04-05', DATE '1999-08-20', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 6, '1st', 'D1', 1, DATE '1999-03-15', DATE '1999-10-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 10, '1st', 'D1', 1, DATE '1999-04-15', DATE '1999-08-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 11, '1st', 'D1', 1, DATE '1999-09-05', DATE '2000-07-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 5, '1st', 'D1', 1, DATE '1999-04-15', DATE '1999-08-20', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (2, 8, '1st', 'D1', 1, DATE '1999-04-15', DATE '1999-08-20', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (3, 1, '1st', 'D2', 1, DATE '1999-10-27', DATE '2000-08-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (3, 4, '1st', 'D2', 1, DATE '1999-04-12', DATE '1999-08-27', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (3, 6, '1st', 'D2', 1, DATE '1999-03-22', DATE '1999-10-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (3, 11, '1st', 'D2', 1, DATE '1999-09-12', DATE '2000-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (3, 5, '1st', 'D2', 1, DATE '1999-04-22', DATE '1999-08-27', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (4, 1, '1st', 'D2', 1, DATE '1999-10-27', DATE '2000-08-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (4, 4, '1st', 'D2', 1, DATE '1999-04-12', DATE '1999-08-27', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (4, 6, '1st', 'D2', 1, DATE '1999-03-22', DATE '1999-10-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (4, 11, '1st', 'D2', 1, DATE '1999-09-12', DATE '2000-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (4, 5, '1st', 'D2', 1, DATE '1999-04-22', DATE '1999-08-27', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 1, '1st', 'D3', 1, DATE '1999-11-03', DATE '2000-08-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 4, '1st', 'D3', 1, DATE '1999-04-19', DATE '1999-09-03', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 5, '1st', 'D3', 1, DATE '1999-04-29', DATE '1999-09-03', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 6, '1st', 'D3', 1, DATE '1999-03-29', DATE '1999-10-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 8, '1st', 'D3', 1, DATE '1999-04-29', DATE '1999-09-03', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 9, '1st', 'D3', 1, DATE '1999-05-24', DATE '1999-11-03', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 11, '1st', 'D3', 1, DATE '1999-09-19', DATE '2000-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 13, '1st', 'D3', 1, DATE '1999-04-15', DATE '1999-11-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 14, '1st', 'D3', 1, DATE '1999-04-15', DATE '1999-11-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 15, '1st', 'D3', 1, DATE '1999-05-24', DATE '1999-10-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 17, '1st', 'D3', 1, DATE '1999-05-24', DATE '1999-10-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 20, '1st', 'D3', 1, DATE '1999-05-15', DATE '1999-08-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 22, '1st', 'D3', 1, DATE '1999-05-15', DATE '1999-08-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (5, 23, '1st', 'D3', 1, DATE '1999-05-15', DATE '1999-08-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 1, '1st', 'D4', 1, DATE '1999-10-13', DATE '2000-08-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 4, '1st', 'D4', 1, DATE '1999-03-29', DATE '1999-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 5, '1st', 'D4', 1, DATE '1999-04-08', DATE '1999-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 6, '1st', 'D4', 1, DATE '1999-03-08', DATE '1999-10-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 8, '1st', 'D4', 1, DATE '1999-04-08', DATE '1999-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 9, '1st', 'D4', 1, DATE '1999-05-03', DATE '1999-10-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 10, '1st', 'D4', 1, DATE '1999-04-08', DATE '1999-08-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 11, '1st', 'D4', 1, DATE '1999-08-29', DATE '2000-07-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 13, '1st', 'D4', 1, DATE '1999-03-25', DATE '1999-10-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 14, '1st', 'D4', 1, DATE '1999-03-25', DATE '1999-10-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 15, '1st', 'D4', 1, DATE '1999-05-03', DATE '1999-09-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 17, '1st', 'D4', 1, DATE '1999-05-03', DATE '1999-09-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 20, '1st', 'D4', 1, DATE '1999-04-24', DATE '1999-07-24', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 22, '1st', 'D4', 1, DATE '1999-04-24', DATE '1999-07-24', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (6, 23, '1st', 'D4', 1, DATE '1999-04-24', DATE '1999-07-24', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 1, '1st', 'D4', 1, DATE '1999-10-13', DATE '2000-08-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 4, '1st', 'D4', 1, DATE '1999-03-29', DATE '1999-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 5, '1st', 'D4', 1, DATE '1999-04-08', DATE '1999-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 6, '1st', 'D4', 1, DATE '1999-03-08', DATE '1999-10-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 8, '1st', 'D4', 1, DATE '1999-04-08', DATE '1999-08-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 9, '1st', 'D4', 1, DATE '1999-05-03', DATE '1999-10-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 10, '1st', 'D4', 1, DATE '1999-04-08', DATE '1999-08-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 11, '1st', 'D4', 1, DATE '1999-08-29', DATE '2000-07-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 13, '1st', 'D4', 1, DATE '1999-03-25', DATE '1999-10-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 14, '1st', 'D4', 1, DATE '1999-03-25', DATE '1999-10-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 15, '1st', 'D4', 1, DATE '1999-05-03', DATE '1999-09-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 17, '1st', 'D4', 1, DATE '1999-05-03', DATE '1999-09-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 20, '1st', 'D4', 1, DATE '1999-04-24', DATE '1999-07-24', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 22, '1st', 'D4', 1, DATE '1999-04-24', DATE '1999-07-24', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (7, 23, '1st', 'D4', 1, DATE '1999-04-24', DATE '1999-07-24', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 1, '1st', 'D5', 1, DATE '1999-11-17', DATE '2000-06-27', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 4, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-07-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 5, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-07-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 6, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-11-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 8, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-07-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 9, '1st', 'D5', 1, DATE '1999-04-27', DATE '1999-10-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 11, '1st', 'D5', 1, DATE '1999-10-08', DATE '2000-07-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 13, '1st', 'D5', 1, DATE '1999-03-22', DATE '1999-11-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 14, '1st', 'D5', 1, DATE '1999-03-22', DATE '1999-11-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (8, 18, '1st', 'D5', 1, DATE '1999-04-27', DATE '1999-10-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 1, '1st', 'D5', 1, DATE '1999-11-17', DATE '2000-06-27', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 4, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-07-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 5, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-07-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 6, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-11-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 8, '1st', 'D5', 1, DATE '1999-03-08', DATE '1999-07-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 9, '1st', 'D5', 1, DATE '1999-04-27', DATE '1999-10-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 11, '1st', 'D5', 1, DATE '1999-10-08', DATE '2000-07-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 13, '1st', 'D5', 1, DATE '1999-03-22', DATE '1999-11-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 14, '1st', 'D5', 1, DATE '1999-03-22', DATE '1999-11-22', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (9, 18, '1st', 'D5', 1, DATE '1999-04-27', DATE '1999-10-07', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 1, '1st', 'D6', 1, DATE '1999-11-03', DATE '2000-06-13', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 2, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-11-08', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 3, '1st', 'D6', 1, DATE '1999-04-13', DATE '1999-09-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 5, '1st', 'D6', 1, DATE '1999-02-22', DATE '1999-06-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 8, '1st', 'D6', 1, DATE '1999-02-22', DATE '1999-06-23', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 9, '1st', 'D6', 1, DATE '1999-04-13', DATE '1999-09-23', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 12, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-11-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 15, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-07-24', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 20, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-06-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 21, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-06-08', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 22, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-06-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 22, '2nd', 'D6', 1, DATE '1999-08-08', DATE '1999-11-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 23, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-06-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 23, '2nd', 'D6', 1, DATE '1999-08-08', DATE '1999-11-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 24, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-11-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (10, 25, '1st', 'D6', 1, DATE '1999-03-08', DATE '1999-11-08', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 1, '1st', 'R1', 2, DATE '1999-10-06', DATE '2000-08-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 4, '1st', 'R1', 2, DATE '1999-03-22', DATE '1999-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 5, '1st', 'R1', 2, DATE '1999-04-01', DATE '1999-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 6, '1st', 'R1', 2, DATE '1999-03-01', DATE '1999-10-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 7, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 8, '1st', 'R1', 2, DATE '1999-04-01', DATE '1999-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 9, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-10-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 10, '1st', 'R1', 2, DATE '1999-04-01', DATE '1999-08-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 11, '1st', 'R1', 2, DATE '1999-08-22', DATE '2000-07-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 13, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 14, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 15, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-09-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 17, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-09-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 18, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-10-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 20, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 21, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 22, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 23, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 24, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (11, 25, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 1, '1st', 'R1', 2, DATE '1999-10-06', DATE '2000-08-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 4, '1st', 'R1', 2, DATE '1999-03-22', DATE '1999-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 5, '1st', 'R1', 2, DATE '1999-04-01', DATE '1999-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 6, '1st', 'R1', 2, DATE '1999-03-01', DATE '1999-10-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 7, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 8, '1st', 'R1', 2, DATE '1999-04-01', DATE '1999-08-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 9, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-10-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 10, '1st', 'R1', 2, DATE '1999-04-01', DATE '1999-08-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 11, '1st', 'R1', 2, DATE '1999-08-22', DATE '2000-07-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 13, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 14, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 15, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-09-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 17, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-09-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 18, '1st', 'R1', 2, DATE '1999-04-26', DATE '1999-10-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 20, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 21, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 22, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 23, '1st', 'R1', 2, DATE '1999-04-17', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 24, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (12, 25, '1st', 'R1', 2, DATE '1999-03-18', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 5, '1st', 'R2', 2, DATE '1999-03-01', DATE '1999-06-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 6, '1st', 'R2', 2, DATE '1999-03-01', DATE '1999-10-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 8, '1st', 'R2', 2, DATE '1999-03-01', DATE '1999-06-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 9, '1st', 'R2', 2, DATE '1999-04-20', DATE '1999-09-30', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 13, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-11-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 14, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-11-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 15, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-07-31', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 20, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-06-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 21, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-06-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 22, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-06-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 22, '2nd', 'R2', 2, DATE '1999-08-15', DATE '1999-11-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 23, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-06-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 23, '2nd', 'R2', 2, DATE '1999-08-15', DATE '1999-11-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 24, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-11-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (13, 25, '1st', 'R2', 2, DATE '1999-03-15', DATE '1999-11-15', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 1, '1st', 'R3', 2, DATE '1999-10-27', DATE '2000-06-06', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 2, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-11-01', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 5, '1st', 'R3', 2, DATE '1999-02-15', DATE '1999-06-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 6, '1st', 'R3', 2, DATE '1999-02-15', DATE '1999-10-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 8, '1st', 'R3', 2, DATE '1999-02-15', DATE '1999-06-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 9, '1st', 'R3', 2, DATE '1999-04-06', DATE '1999-09-16', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 11, '1st', 'R3', 2, DATE '1999-09-17', DATE '2000-06-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 12, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 13, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 14, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 15, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-07-17', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 16, '1st', 'R3', 2, DATE '1999-04-06', DATE '1999-09-16', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 17, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-07-17', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 18, '1st', 'R3', 2, DATE '1999-04-06', DATE '1999-09-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 19, '1st', 'R3', 2, DATE '1999-04-06', DATE '1999-09-16', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 20, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-06-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 21, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-06-01', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 22, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-06-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 22, '2nd', 'R3', 2, DATE '1999-08-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 23, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-06-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 23, '2nd', 'R3', 2, DATE '1999-08-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 24, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (14, 25, '1st', 'R3', 2, DATE '1999-03-01', DATE '1999-11-01', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 1, '1st', 'R4', 2, DATE '1999-11-24', DATE '2000-07-04', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 4, '1st', 'R4', 2, DATE '1999-03-15', DATE '1999-07-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 2, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-11-29', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 3, '1st', 'R4', 2, DATE '1999-05-04', DATE '1999-10-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 5, '1st', 'R4', 2, DATE '1999-03-15', DATE '1999-07-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 8, '1st', 'R4', 2, DATE '1999-03-15', DATE '1999-07-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 9, '1st', 'R4', 2, DATE '1999-05-04', DATE '1999-10-14', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 11, '1st', 'R4', 2, DATE '1999-10-15', DATE '2000-07-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 12, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-11-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 13, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-11-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 14, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-11-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 16, '1st', 'R4', 2, DATE '1999-05-04', DATE '1999-10-14', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 18, '1st', 'R4', 2, DATE '1999-05-04', DATE '1999-10-14', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 20, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-06-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 21, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-06-29', 'YES');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 22, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-06-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 23, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-06-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 24, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-11-29', 'NO');
INSERT INTO OrbikScenarios (LocationID, CropID, CropNr, LocationGroupCode, LateralEntryTypeID, EmergenceDate, HarvestDate, IrrigationUsed) VALUES (15, 25, '1st', 'R4', 2, DATE '1999-03-29', DATE '1999-11-29', 'NO');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikScenarios', 'provisional', 1, 'Crops per scenario, crop dates and irrigation decide a project''s runs, default application windows and simulation periods.');

-- Application methods. The order is fixed: position 0 uses the aerial drift rule,
-- positions 2 and 4 get no drift.
INSERT INTO OrbikPrzmApplicationMethods (ApplicationMethodID, Method) VALUES (1, 'aerial appl.');
INSERT INTO OrbikPrzmApplicationMethods (ApplicationMethodID, Method) VALUES (2, 'air blast');
INSERT INTO OrbikPrzmApplicationMethods (ApplicationMethodID, Method) VALUES (3, 'granular appl.');
INSERT INTO OrbikPrzmApplicationMethods (ApplicationMethodID, Method) VALUES (4, 'ground spray');
INSERT INTO OrbikPrzmApplicationMethods (ApplicationMethodID, Method) VALUES (5, 'soil incorp.');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikPrzmApplicationMethods', 'published', 1, NULL);

INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (1, 'soil applied, no canopy interception');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (2, 'foliar, linear canopy interception');
-- provisional: CAM types 3 to 9
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (3, 'foliar, exponential canopy interception');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (4, 'incorporated, uniform to depth');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (5, 'incorporated, increasing with depth');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (6, 'incorporated, decreasing with depth');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (7, 'T-band');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (8, 'incorporated directly to depth');
INSERT INTO OrbikPrzmCAMTypes (CAMTypeID, Description) VALUES (9, 'foliar, linear, with depth');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikPrzmCAMTypes', 'provisional', 1, 'Descriptions of CAM types 3 to 9 only: the type numbers go to the models unchanged.');

-- CAM types allowed per method; the first row of a method (lowest CAMDefaultID) is its
-- default CAM type and depth of incorporation (cm).
-- provisional: allowed CAM types and defaults
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (1, 1, 2, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (2, 1, 1, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (3, 1, 3, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (4, 2, 2, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (5, 2, 1, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (6, 2, 3, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (7, 3, 1, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (8, 3, 4, 4.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (9, 3, 8, 4.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (10, 4, 1, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (11, 4, 2, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (12, 4, 3, 0.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (13, 5, 4, 4.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (14, 5, 5, 4.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (15, 5, 6, 4.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (16, 5, 7, 4.0);
INSERT INTO OrbikPrzmApplicationCAMDefaults (CAMDefaultID, ApplicationMethodID, CAMTypeID, Depi) VALUES (17, 5, 8, 4.0);
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikPrzmApplicationCAMDefaults', 'provisional', 1, 'The CAM type and incorporation depth a new application gets, written to PRZM and KAVREN.');

-- Drift regressions per drift class and number of applications: A, B below the hinge
-- distance, C, D beyond it (deposition = A x^B, resp. C x^D, % of the rate at x m).
-- Where one curve serves C, D equal A, B and the distance is 1000 m. Class 8 has no
-- rows (no drift); class 7 is always read with one application; class 5 also serves
-- hand application to crops over 50 cm. A schema step writes these same rows into
-- existing databases.
-- published: the regression table of the EU surface-water scenarios, all 49 rows
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 1, 2.7593, -0.9778, 2.7593, -0.9778, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 2, 2.4376, -1.0100, 2.4376, -1.0100, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 3, 2.0244, -0.9956, 2.0244, -0.9956, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 4, 1.8619, -0.9861, 1.8619, -0.9861, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 5, 1.7942, -0.9943, 1.7942, -0.9943, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 6, 1.6314, -0.9861, 1.6314, -0.9861, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 7, 1.5784, -0.9811, 1.5784, -0.9811, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (1, 8, 1.5119, -0.9832, 1.5119, -0.9832, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 1, 66.702, -0.7520, 3867.9, -2.4183, 11.4);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 2, 62.272, -0.8116, 7961.7, -2.6854, 13.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 3, 58.796, -0.8171, 9598.8, -2.7706, 13.6);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 4, 58.947, -0.8331, 8609.8, -2.7592, 13.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 5, 58.111, -0.8391, 7684.6, -2.7366, 13.1);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 6, 58.829, -0.8644, 7065.6, -2.7323, 13.0);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 7, 59.912, -0.8838, 7292.9, -2.7463, 13.2);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (2, 8, 59.395, -0.8941, 7750.9, -2.7752, 13.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 1, 60.396, -1.2249, 210.7, -1.7599, 10.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 2, 42.002, -1.1306, 298.76, -1.9464, 11.1);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 3, 40.12, -1.1769, 247.78, -1.9299, 11.2);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 4, 36.273, -1.1616, 201.98, -1.8769, 11.0);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 5, 34.591, -1.1533, 197.08, -1.8799, 11.0);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 6, 31.64, -1.1239, 228.69, -1.9519, 10.9);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 7, 31.561, -1.1318, 281.84, -2.0087, 12.1);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (3, 8, 29.136, -1.1048, 256.33, -1.9902, 11.7);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 1, 15.793, -1.6080, 15.793, -1.6080, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 2, 15.461, -1.6599, 15.461, -1.6599, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 3, 16.887, -1.7223, 16.887, -1.7223, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 4, 16.484, -1.7172, 16.484, -1.7172, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 5, 15.648, -1.7072, 15.648, -1.7072, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 6, 15.119, -1.6999, 15.119, -1.6999, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 7, 14.675, -1.6936, 14.675, -1.6936, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (4, 8, 14.948, -1.7177, 14.948, -1.7177, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 1, 44.769, -1.5643, 44.769, -1.5643, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 2, 40.262, -1.5771, 40.262, -1.5771, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 3, 39.314, -1.5842, 39.314, -1.5842, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 4, 37.401, -1.5746, 37.401, -1.5746, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 5, 37.767, -1.5829, 37.767, -1.5829, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 6, 36.908, -1.5905, 36.908, -1.5905, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 7, 35.498, -1.5844, 35.498, -1.5844, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (5, 8, 35.094, -1.5819, 35.094, -1.5819, 1000);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 1, 58.247, -1.0042, 8654.9, -2.8354, 15.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 2, 66.243, -1.2001, 5555.3, -2.8231, 15.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 3, 60.397, -1.2132, 4060.9, -2.7625, 15.1);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 4, 58.559, -1.2171, 3670.4, -2.7619, 14.6);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 5, 59.548, -1.2481, 2860.6, -2.7036, 14.3);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 6, 60.136, -1.2699, 2954, -2.7269, 14.5);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 7, 59.774, -1.2813, 3191.6, -2.7665, 14.6);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (6, 8, 53.2, -1.2469, 3010.1, -2.7549, 14.6);
INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange) VALUES (7, 1, 50.47, -0.3819, 281.1, -0.9989, 16.2);
-- Version 2: the published table replaced the derived and provisional rows.
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikRegression', 'published', 2, NULL);

-- Drift percentile that the regressions represent per number of applications.
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (1, 90);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (2, 82);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (3, 77);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (4, 74);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (5, 72);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (6, 70);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (7, 69);
INSERT INTO OrbikDrift (NrOfAppl, DriftPerc) VALUES (8, 67);
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikDrift', 'published', 1, NULL);

-- Mitigation distances (m) offered by the drift calculator.
-- provisional: list of distances
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (1, '1');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (2, '2');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (3, '3');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (4, '4');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (5, '5');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (6, '10');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (7, '15');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (8, '20');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (9, '25');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (10, '30');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (11, '40');
INSERT INTO OrbikMitigation (MitigationID, MitigationDistance) VALUES (12, '50');
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('OrbikMitigation', 'provisional', 1, 'The distances the drift calculator offers: no export depends on them.');

-- Upstream-catchment correction per stream water layer: mean annual temperature (K)
-- and catchment time constant (days).
-- provisional: temperatures and time constants
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (2, 279.2, 20);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (4, 281.0, 25);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (7, 282.3, 15);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (9, 287.6, 30);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (12, 283.0, 12);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (13, 289.4, 10);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (14, 290.1, 18);
INSERT INTO CorrectionFactor (WaterLayerID, TEMPERATURE, TCONS) VALUES (15, 288.7, 14);
INSERT INTO ReferenceData (TableName, Status, DataVersion, Meaning) VALUES ('CorrectionFactor', 'provisional', 1, 'Temperatures and catchment time constants set the metabolite correction factors of stream runs.');

-- Highest identifiers in use, consistent with the example projects of plova_examples.sql.
INSERT INTO SysTables (TableName, HighestID) VALUES ('RUNS', 19);
INSERT INTO SysTables (TableName, HighestID) VALUES ('PROJECTS', 3);
INSERT INTO SysTables (TableName, HighestID) VALUES ('APPLICATIONSCHEMES', 19);
INSERT INTO SysTables (TableName, HighestID) VALUES ('ABSOLUTEAPPLICATIONS', 19);
INSERT INTO SysTables (TableName, HighestID) VALUES ('CFMETABOLITEUPSTREAMCATCHMENT', 0);

INSERT INTO SYSDBINFO (DBVERSION) VALUES (8);
