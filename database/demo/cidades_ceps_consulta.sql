-- Cities and postal codes the postal-code look-up finds already stored (the
-- registry's CEP of the demo customers, 78005-000, is the NF-e demo's, in
-- Cuiabá): Chapada dos Guimarães with one of its CEPs. The fake service's
-- other CEPs are added by the look-up, Cuiabá and Várzea Grande reused by
-- state and name where stored so, other towns with a new city key.
INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf, codigo_municipio_ibge)
VALUES (51001, 51001, 'Chapada dos Guimarães', 'MT', '5103007');
INSERT INTO kaldo_fin.cep (cep, logradouro, codigo_cidade, bairro)
VALUES ('78195-000', 'Rua Quinco Caldas', 51001, 'Centro');
