CREATE TABLE kaldo_fin.especie_cobranca_cliente (
  codigo_cliente numeric,
  id_especie_cobranca numeric
);
