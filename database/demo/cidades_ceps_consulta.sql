-- Cities and postal codes the postal-code look-up finds already stored: the
-- registry's CEP of the demo customers (Cuiabá, its city reused by state and
-- name) and one of Várzea Grande. Other CEPs of the fake service are added
-- by the look-up with a new city key.
INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf, codigo_municipio_ibge)
VALUES (51001, 51001, 'Chapada dos Guimarães', 'MT', '5103007');
INSERT INTO kaldo_fin.cep (cep, logradouro, codigo_cidade, bairro)
VALUES ('78005-000', 'Avenida Getúlio Vargas', 38001, 'Centro'),
       ('78195-000', 'Rua Quinco Caldas', 51001, 'Centro');
