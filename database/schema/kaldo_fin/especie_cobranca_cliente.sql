CREATE TABLE kaldo_fin.especie_cobranca_cliente (
  codigo_cliente numeric,
  id_especie_cobranca numeric,
  padrao numeric  -- 1: the client's default species
);
