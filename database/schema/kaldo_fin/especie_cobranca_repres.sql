CREATE TABLE kaldo_fin.especie_cobranca_repres (
  codigo_representante numeric,
  id_especie_cobranca numeric,
  pedido_minimo numeric
);
